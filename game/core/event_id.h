/*
 * Gives publishers and subscribers one shared constant for each event, so that a misspelt name
 * fails to compile instead of going unheard. The text is what identifies an event, and it can
 * differ from the constant's name, as ON_UN_FROZEN holds "on_unfrozen", so code should use the
 * constants. A new event needs a text of its own, because two constants with equal text would name
 * one event. The argument types stand in the comments alone: the constants are plain character
 * arrays, so the compiler cannot match a publisher's argument against them.
 */
#pragma once

// The names of events. They carry no argument unless one is noted.
namespace tolvane::EventID {

// Game flow
inline constexpr char GAME_START_PLAY[] = "game_start_play";
// Game subscribes on entering "play" and drops the subscription on leaving it, so it does not act
// on this event on the home screen or while a level loads.
inline constexpr char GAME_RESTART[] = "game_restart";
// Game does not subscribe to this one: Game::Revive runs when it is called directly.
inline constexpr char GAME_REVIVE[] = "game_revive";
// Heard by Game during "play", like GAME_RESTART. The result page belongs to that state, so going
// on from it still works.
inline constexpr char GAME_NEXT_LEVEL[] = "game_next_level";
inline constexpr char VIDEO_AD_LOADED[] = "video_ad_loaded";

// Something that a screen shows has changed
inline constexpr char ACTIVE_GUN_CHNAGE[] = "active_gun_change";
inline constexpr char GUN_LEVEL_CHANGE[] = "gun_level_change";
inline constexpr char REF_COIN[] = "refresh_gold_coin";
inline constexpr char REF_DIAMOND[] = "refresh_diamond";
inline constexpr char REF_LEVEL_COIN[] = "refresh_level_gold_coin";  // int: coins
inline constexpr char REF_STARTUI[] = "refresh_startui";
inline constexpr char REF_GROWUI[] = "refresh_growui";
inline constexpr char REF_SHOPUI[] = "refresh_shopui";
inline constexpr char REF_TALENTUI[] = "refresh_talentui";
inline constexpr char REF_GUN_TIPS[] = "refresh_gun_tips";
inline constexpr char REF_SHOOT_HEAD[] = "refresh_shoot_head";
inline constexpr char REF_TALENT_ITEM_DATA[] = "refresh_talent_item_data";  // int
inline constexpr char REF_TALENT_TYPE_DATA[] = "refresh_talent_type_data";  // int
inline constexpr char REF_LEVEL_ITEM_DATA[] = "refresh_level_item_data";

// Battle
inline constexpr char ON_FIRE[] = "on_fire";
inline constexpr char ON_RELOAD_COMPLETE[] = "on_reload_complete";
inline constexpr char ON_MONSTER_DEAD[] = "on_monster_dead";
inline constexpr char ON_MONSTER_SUMMON[] = "on_monster_summon";
inline constexpr char AIM_MOVE[] = "aim_move";          // Vec2: screen point
inline constexpr char ON_HP_CHANGE[] = "on_hp_change";  // int: the change
// Game listens for its whole life but acts on this in debug mode during "play" alone. A main level
// then ends through LevelOver, a branch level through its battle rules.
inline constexpr char GM_LEVEL_SUCCESS[] = "gm_level_success";
inline constexpr char ON_BULLET_CHANGE[] = "on_bullet_change";
inline constexpr char ON_GRENADE_CHANGE[] = "on_grenade_change";  // int: the change
inline constexpr char ON_PULL_GRENADE[] = "on_pull_grenade";
inline constexpr char ON_THROW_GRENADE[] = "on_throw_grenade";
inline constexpr char ON_BLOODINJECTOR_CHANGE[] = "on_bloodinjector_change";  // int: the change
inline constexpr char ON_WEAPON_CHANGE[] = "on_weapon_change";
inline constexpr char ON_RESET_GUN_POS[] = "on_reset_gun_pos";

// Talents in battle
inline constexpr char TALENT_THROW_GUN_SHOW[] = "talent_throw_gun_show";
inline constexpr char TALENT_THROW_GUN_PROGRESS[] = "talent_throw_gun_progress";
inline constexpr char TALENT_BURST_STATE_SHOOT_COUNT[] = "talent_burst_state_shoot_count";
inline constexpr char TALENT_BURST_STATE_RELOAD_INTO[] = "talent_burst_state_reload_into";
inline constexpr char TALENT_SUPER_BULLET_KILL_COUNT[] = "talent_super_bullet_kill_count";
inline constexpr char TALENT_SUPER_BULLET_SHOOT_NUM[] = "talent_super_bullet_shoot_num";
inline constexpr char TALENT_SUPER_BULLET_RELOAD_INTO[] = "talent_super_bullet_reload_into";
inline constexpr char ENABLE_RELOAD_EFFECT[] = "enable_reload_effect";  // bool
inline constexpr char RELOAD_BULLET[] = "reload_bullet";

// On a monster's own bus
inline constexpr char ON_FROZEN[] = "on_frozen";
inline constexpr char ON_UN_FROZEN[] = "on_unfrozen";

// Counted by the daily tasks
inline constexpr char ON_TASK_GOT_GOLD[] = "on_task_got_gold";
inline constexpr char ON_TASK_HEAD_SHOOT[] = "on_task_head_shoot";
inline constexpr char ON_TASK_KILL_MONSTER[] = "on_task_kill_monster";
inline constexpr char ON_TASK_USE_SECONDARY[] = "on_task_use_secondary";
inline constexpr char ON_TASK_USE_GATLIN[] = "on_task_use_gatlin";
inline constexpr char ON_TASK_USE_TURNTABLE[] = "on_task_use_turntable";
inline constexpr char ON_TASK_OPEN_GOLD_PACKAGE[] = "on_task_open_gold_package";
inline constexpr char ON_TASK_OPEN_ORDNANCE_PACKAGE[] = "on_task_open_ordnance_package";
inline constexpr char ON_TASK_WATCH_AD_GOT_DIAMOND[] = "on_task_watch_ad_got_diamond";
inline constexpr char ON_TASK_LEVEL_WIN[] = "on_task_level_win";
inline constexpr char ON_TASK_UPDATE_ONLINE_TIME[] = "on_task_update_online_time";
inline constexpr char ON_TASK_UPGRADE_GUNS[] = "on_task_upgrade_guns";
inline constexpr char ON_TASK_UPGRADE_TECHNOLOGY[] = "on_task_upgrade_technology";

// From the daily tasks
inline constexpr char REF_TASK_COMPLETE_NUM[] = "refresh_task_complete_num";
inline constexpr char REF_TASK_DATA[] = "refresh_task_data";
inline constexpr char ON_COMPLETE_TASK[] = "on_complete_task";  // int: task id
inline constexpr char REF_TASK_BOX_DATA[] = "refresh_task_box_data";

// Not on the global bus: a clip event, then what a rider and its mount tell each other
inline constexpr char GUN_PLAY_FIRE_EFFECT[] = "PlayFireEffect";
// Not to be confused with ON_MONSTER_DEAD, whose text is "on_monster_dead".
inline constexpr char MONSTER_DEAD[] = "monster_dead";
inline constexpr char MOUNT_DEAD[] = "mount_dead";
inline constexpr char RIDER_DEAD[] = "rider_dead";

// Branch levels and loading
inline constexpr char UNLOCK_BRANCH_LEVEL[] = "unlock_branch_level";  // int: row id
inline constexpr char REF_BRANCH_LEVEL_DATA[] = "refresh_branch_level_data";
// Published after the swap, when the branch level is already the current one. A branch level that
// was fully buffered beforehand is swapped in without this event.
inline constexpr char ON_BRANCH_LEVEL_LOAD_COMPLETE[] = "on_branch_level_load_complete";
// Published when the player has to wait for a scene; a restart or a buffered level goes without
// it.
inline constexpr char ON_OPEN_LOAD_PANEL[] = "on_open_loading_panel";
// Published at the end of each entry into "ready", so a listener must accept it when no panel was
// opened, as after a restart.
inline constexpr char ON_CLOSE_LOAD_PANEL[] = "on_close_loading_panel";

}  // namespace tolvane::EventID
