/*
 * Reads the tile grid and the three spawn grids from stage files, and walks each spawn grid to
 * hand its nonzero cells to a caller's callback. A change to the tiles, loaded or edited in place,
 * finds the goal cell and pits again.
 */
#include "map/Map.h"
#include "map/StageFiles.h"

void CMap::LoadMap(const std::string& path)
{
    LoadStageCsv(path, mMapData);
    // Both searches read mMapData, so they must follow the load.
    FindGoalCell();
    FindPits();
}

void CMap::GridsChanged()
{
    FindGoalCell();
    FindPits();
}

void CMap::LoadEnemyMap(const std::string& path)
{
    LoadStageCsv(path, mEnemyData);
}

void CMap::LoadScoreMap(const std::string& path)
{
    LoadStageCsv(path, mScoreData);
}

void CMap::LoadRecoveryMap(const std::string& path)
{
    LoadStageCsv(path, mRecoveryData);
}

void CMap::ForEachCode(const StageGrid& grid, const SpawnCell& spawn) const
{
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) {
            // The position is whatever mPosX and mPosY hold for the cell, so spawn after they are
            // laid out.
            if (grid[r][c] != 0) spawn(grid[r][c], mPosX[r][c], mPosY[r][c]);
        }
    }
}

void CMap::SpawnEnemies(const SpawnCell& spawn) const
{
    ForEachCode(mEnemyData, spawn);
}

void CMap::SpawnScoreItems(const SpawnCell& spawn) const
{
    ForEachCode(mScoreData, spawn);
}

void CMap::SpawnHealItems(const SpawnCell& spawn) const
{
    ForEachCode(mRecoveryData, spawn);
}
