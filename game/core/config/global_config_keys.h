// The keys of GlobalConfig, as TUNING_KEY(type, name, rule) or TUNING_KEY(type, name, rule, initial value).
// The rule is kRequired; Within(least, most), AtLeast(least) or AtMost(most), which are required too; or
// kOptional for a key that the table may leave out. Prices and rewards are at least 0, as a negative one
// would pay the buyer or take from the winner. A key keeps its initial value when its line is missing or bad,
// which is an error unless the key is optional. Each one's meaning and unit stand beside its value in
// content/Config/GlobalConfig.txt. No include guard: the file is expanded once for each use of the list.

// Good without a line in the table
TUNING_KEY(int, REQUIRE_ALL_MONSTER_DEAD, kOptional, 99)  // DieToNextWave value for "when none is left"
TUNING_KEY(float, PERCENT_DIVISOR, kOptional, 10000)
TUNING_KEY(std::string, SHOOTABLE_DROP_ITEM, kOptional, "ShootableDropItem")  // tag of drops that draw a shot
// Set by the debug menu's wipe, so that losing focus does not save.
TUNING_KEY(bool, IS_DELETE_ARCHIVE, kOptional)

// Battlefield
TUNING_KEY(float, MOVE_TARGET_POS_RANGE, kRequired)
TUNING_KEY(float, MONSTER_ATTACK_RANGE, kRequired)
TUNING_KEY(float, REVIVE_EXPLOSION_EFFECT_RANGE, kRequired)
TUNING_KEY(float, REVIVE_EXPLOSION_FORCE, kRequired)
TUNING_KEY(float, REVIVE_EXPLOSION_RADIUS, kRequired)
TUNING_KEY(float, DROP_ITEM_FLY_DELAY, kRequired)
TUNING_KEY(ABAsset, DROP_COIN_RES, kRequired)
TUNING_KEY(ABAsset, DROP_HEART_RES, kRequired)
TUNING_KEY(int, DROP_HEART_RATE, kRequired)  // 10000 or more drops a heart at every kill
TUNING_KEY(int, BOOLD_ADD, AtLeast(0))
TUNING_KEY(int, DROP_HEADSHOT_RATE, AtLeast(0))  // coins of a head-shot kill, as a multiple

// Player
TUNING_KEY(std::vector<int>, INIT_WEAPON_TYPES, kRequired)
TUNING_KEY(ABAsset, ROLE_MODEL, kRequired)
TUNING_KEY(float, HOR_ROTATE_MAX, kRequired)
TUNING_KEY(float, VER_ROTATE_UP, kRequired)
TUNING_KEY(float, VER_ROTATE_DOWN, kRequired)
TUNING_KEY(float, HORIZONTAL_SENSITIVITY_MIN, kRequired)
TUNING_KEY(float, HORIZONTAL_SENSITIVITY_MAX, kRequired)
TUNING_KEY(float, REVIVE_INVINCIBLE_TIME, kRequired)
TUNING_KEY(ABAsset, RELOAD_EFFECT, kRequired)
TUNING_KEY(ABAsset, TALENT_FULL_UI_EFFECT, kRequired)
TUNING_KEY(int, TALENT_TRIGGER_AUDIO_ID, kRequired)

// Gatling
TUNING_KEY(int, GATLIN_GUN_ID, kRequired)
TUNING_KEY(float, GATLIN_LOAD_TIME, kRequired)
TUNING_KEY(float, GATLIN_STOP_TIME, kRequired)
TUNING_KEY(int, GATLIN_ROTATE_SPEED, kRequired)
TUNING_KEY(float, GATLIN_GUN_USE_CD, kRequired)  // a negative wait is none; the check warns of it

// Grenades and injectors
TUNING_KEY(ABAsset, GRENADE_MODEL, kRequired)
TUNING_KEY(ABAsset, GRENADE_BULLET_MODEL, kRequired)
TUNING_KEY(std::string, GRENADE_ATTACH_POINT, kRequired)
TUNING_KEY(int, GRENADE_ANIM_TYPE, kRequired)
TUNING_KEY(float, GRENADE_MAX_DISTANCE, kRequired)
TUNING_KEY(float, GRENADE_EXPLORE_RADIUS, kRequired)
TUNING_KEY(int, GRENADE_DAMAGE_PERCENT, kRequired)
TUNING_KEY(int, GRENADE_EXPLORE_FORCE, kRequired)
TUNING_KEY(ABAsset, GRENADE_EXPLORE_EFFECT, kRequired)
TUNING_KEY(float, EXPLORE_DAMAGE_DELAY, kRequired)
TUNING_KEY(int, GRENADE_MAX_STACK, kRequired)
TUNING_KEY(int, GRENADE_PRICE, AtLeast(0))
TUNING_KEY(int, BLOODINJECTOR_PRICE, AtLeast(0))
TUNING_KEY(float, BOOM_OVERFOLOW_VALUE, AtLeast(0))  // paid for a grenade or injector over the limit

// Monsters
// Below 1 no monster is ever born, and the level never ends.
TUNING_KEY(int, LEVEL_BRUSH_LIMIT, AtLeast(1))
TUNING_KEY(int, LEVEL_CALL_LIMIT, kRequired)
TUNING_KEY(int, UNSET_ID, kOptional)
TUNING_KEY(std::vector<int>, RANDOM_TIME, kRequired)
TUNING_KEY(int, RANDOM_COUNT, kRequired)  // 100 or more roars at every roll
TUNING_KEY(std::vector<int>, SOUND_ID, kRequired)
TUNING_KEY(int, RANDOM_BORN_TYPE, kRequired)
TUNING_KEY(std::vector<int>, MONSTER_BORN_TYPES, kRequired)
TUNING_KEY(int, MONSTER_SPEICAL_BORN_TYPE, kRequired)
TUNING_KEY(float, STOP_MIN_DISTANCE, kRequired)
TUNING_KEY(float, FACED_DIR_ANGLE, kRequired)
TUNING_KEY(float, MONSTER_ROTATE_SPEED, kRequired)
TUNING_KEY(float, STOPED_DISTANCE, kRequired)
TUNING_KEY(float, STOPED_INTERVAL, kRequired)
TUNING_KEY(std::vector<int>, MONSTER_DEAD_STOP_EFFECT_ID, kRequired)
TUNING_KEY(std::string, MONSTER_WEAPON_ATTACH_NAME, kRequired)
TUNING_KEY(std::string, BOMB_ATTACH_NAME, kRequired)
TUNING_KEY(std::string, EXPLOSION_EFFECT_POINT, kRequired)
TUNING_KEY(ABAsset, SHADOW_PREFAB, kRequired)
TUNING_KEY(float, MONSTER_DESTROY_HEIGHT, kRequired)
TUNING_KEY(int, SHOW_MONSTER_TAG, kRequired)
TUNING_KEY(ABAsset, THROW_OBJ_EXPLORE_EFFECT, kRequired)
TUNING_KEY(ABAsset, FROZEN_MATERIAL, kRequired)
TUNING_KEY(float, START_FROZEN_PERCENT, kRequired)
TUNING_KEY(float, TRANSITION_TO_FROZEN_SEC, kRequired)
TUNING_KEY(float, RECOVER_END_FROZEN_PERCENT, kRequired)
TUNING_KEY(float, RECOVER_SEC, kRequired)

// The level from which each feature opens
TUNING_KEY(int, GROW_OPEN, kRequired)
TUNING_KEY(int, SHOP_OPEN, kRequired)
TUNING_KEY(int, SIGNIN_OPENTIME, kRequired)
TUNING_KEY(int, TASK_OPEN, kRequired)
TUNING_KEY(int, TALENT_OPEN, kRequired)
TUNING_KEY(int, GIFT_GOLD_OPENTIME, kRequired)
TUNING_KEY(int, TRIAL_OPEN, kRequired)
TUNING_KEY(int, GUIDE_EVALUATION_LEVEL, kRequired)
TUNING_KEY(int, SUBSCRIBE_POPUP, kRequired)

// Guides
TUNING_KEY(std::vector<int>, GUIDE_START_GAME, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_GUN_UPGRADE, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_USE_GATLIN, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_USE_ASSAUL_RIFLE, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_USE_SHOT_GUN, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_LIFE_UPGRADE, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_USE_GRENADE, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_TALENT_UPGRADE, kRequired)
TUNING_KEY(std::vector<int>, GUIDE_BIGDIAL, kRequired)

// Idle gold, gifts and trials
TUNING_KEY(int, HANG_GOLD_INTERVAL, AtLeast(1), 60)
// The idle time is counted in seconds as a 32-bit whole number, which holds 596523 hours.
TUNING_KEY(float, HANG_MAX_HOUR, Within(0, 596523))
TUNING_KEY(int, HANG_DOUBLE_MIN, kRequired)
TUNING_KEY(float, GIFT_GOLD_TIME, AtLeast(0))
TUNING_KEY(int, GIFT_INTERVAL_TIME, kRequired)
TUNING_KEY(int, GIFT_STAY_TIME, kRequired)
TUNING_KEY(int, TRIAL_MAX_LEVEL, kRequired)
TUNING_KEY(float, TRIAL_RANDOM_OPEN, kRequired)  // above 100 offers at every roll
TUNING_KEY(int, TASK_RESET_TIME, Within(0, 23))

// Lucky dial
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_1, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_2, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_3, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_4, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_5, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_6, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_7, kRequired)
TUNING_KEY(std::vector<int>, REWARD_TURN_TABLE_8, kRequired)

// Sign-in
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_1, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_2, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_3, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_4, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_5, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_6, kRequired)
TUNING_KEY(std::vector<int>, SIGNIN_RAWARD_7, kRequired)

// Shop
TUNING_KEY(int, BUY_DIAMOND_1, AtLeast(0))
TUNING_KEY(int, BUY_DIAMOND_2, AtLeast(0))
TUNING_KEY(int, BUY_DIAMOND_3, AtLeast(0))
TUNING_KEY(int, BUY_DIAMOND_4, AtLeast(0))
TUNING_KEY(int, BUY_DIAMOND_5, AtLeast(0))
TUNING_KEY(int, BUY_DIAMOND_6, AtLeast(0))
TUNING_KEY(int, BUY_COIN_1, AtLeast(0))
TUNING_KEY(int, BUY_COIN_PAY_DIAMOND_1, AtLeast(0))
TUNING_KEY(int, BUY_COIN_2, AtLeast(0))
TUNING_KEY(int, BUY_COIN_PAY_DIAMOND_2, AtLeast(0))
TUNING_KEY(int, BUY_COIN_3, AtLeast(0))
TUNING_KEY(int, BUY_COIN_PAY_DIAMOND_3, AtLeast(0))
TUNING_KEY(int, CN_WATCH_VIDEO_TIME, kRequired)
TUNING_KEY(int, CN_WATCH_VIDEO_DIAMOND, AtLeast(0))
TUNING_KEY(int, CN_WATCH_VIDEO_CD, kRequired)  // a negative wait is none; the check warns of it
TUNING_KEY(int, SUBSCRIPTION_FIRST_DIAMOND, AtLeast(0))
TUNING_KEY(int, SUBSCRIPTION_DAY_DIAMOND, AtLeast(0))
TUNING_KEY(int, SUBSCRIPTION_DAY_BOOM, AtLeast(0))

// Interstitials
TUNING_KEY(int, INTERSTITIAL_FIRST_LEVEL, kRequired)
TUNING_KEY(int, INTERSTITIAL_INTERVAL, kRequired)
TUNING_KEY(int, INTERSTITIAL_FIRST_LEVEL_2, kRequired)
TUNING_KEY(int, INTERSTITIAL_TIME, kRequired)

// Accepted in the table, but read by nothing
TUNING_KEY(bool, IS_DEBUG_MODE, kOptional)
TUNING_KEY(bool, IS_DEBUG_AD, kOptional)
TUNING_KEY(int, HEADSHOOT_REWARD_RATE, kOptional)
TUNING_KEY(int, GIFT_GOLD_CHANCE, kOptional)
TUNING_KEY(int, GIFT_BOOM_CHANCE, kOptional)
TUNING_KEY(float, DEAD_STAY_TIME, kOptional)
TUNING_KEY(float, LOOK_SPEED_RATE, kOptional)
TUNING_KEY(float, VERTICAL_SENSITIVITY_MAX, kOptional)
TUNING_KEY(float, VERTICAL_SENSITIVITY_MIN, kOptional)
TUNING_KEY(float, MONSTER_DROP_CHECK_INTERVAL, kOptional)
TUNING_KEY(std::string, GATLIN_ATTACK_EFFECT, kOptional)
TUNING_KEY(std::string, HIT_EFFECT_PATH, kOptional)
TUNING_KEY(std::string, HEADSHOOT_EFFECT, kOptional)
TUNING_KEY(std::string, HEADSHOOT_MODEL, kOptional)
TUNING_KEY(ABAsset, DROP_HeadShot_RES, kOptional)
