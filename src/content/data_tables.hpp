// Reads every tuning table once, at start: a bad one throws DataError before anything plays.
#pragma once

namespace content {

void LoadDataTables();

}  // namespace content
