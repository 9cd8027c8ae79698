#pragma once

#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"

namespace vantrobe {

// One sound of the table "AudioConfig".
struct AudioConfig : Config {
  std::string KeyName, Name;   // for the reader of the table only
  std::string ABName, Prefab;  // the clip's folder and name
  bool IsLoop = false;
  bool IsMusic = false;
  int Max = 0;                       // sounds at once in one group; 0 is no limit
  float MinInterval = 0;             // real seconds between two starts in one group
  int Group = 0;                     // for the reader of the table only
  std::vector<int> ExclusiveGroups;  // ids whose global sounds stop when this one starts
  FIELDS(OPTIONAL_FIELD(KeyName), OPTIONAL_FIELD(Name), ABName, Prefab, IsLoop, IsMusic, Max, MinInterval,
         OPTIONAL_FIELD(Group), ExclusiveGroups)
};

}  // namespace vantrobe
