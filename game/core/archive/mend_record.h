#pragma once

namespace tolvane {

class Archive;

// Brings a loaded record within what the tables know and what the game takes for granted: it may have been
// saved with other tables. Talents, tasks and branch levels without a row stay, as nothing looks them up.
void MendRecord(Archive& record);

}  // namespace tolvane
