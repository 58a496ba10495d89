#pragma once

// What a scene keeps for itself while other scenes run (the stage editor keeps the stage being
// made while it is played), held by the frame and taken back when the scene comes again.
class SceneKeep {
public:
    virtual ~SceneKeep() = default;
};
