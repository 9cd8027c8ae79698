/*
 * Names the row ids of sounds, so that code can ask for a sound by name and not by a bare number.
 * Nothing here checks the ids against the table, so a value changed here needs the same change
 * there. The ids fall into ranges: gun blocks from 101 to 314, screens from 1101, monsters and
 * battle from 1201, weapon changes and shell cases from 1301, talents and more clicks from 2001.
 * Being inline constexpr, each is one constant however many source files include it.
 */
#pragma once

// The rows of the table "AudioConfig".
namespace tolvane::AudioID {

inline constexpr int BGM1 = 1;

// Each gun has a block of ten: its shot, then the steps of its reload
inline constexpr int GUN_PISTOL1_FIRE = 101, GUN_PISTOL1_RELOAD01 = 102, GUN_PISTOL1_RELOAD02 = 103,
                     GUN_PISTOL1_RELOAD03 = 104;
// Pistols 1 to 6 step by ten, so pistol n fires with 101 + 10 * (n - 1): 111 for this one, 151 for
// the sixth.
inline constexpr int GUN_PISTOL2_FIRE = 111, GUN_PISTOL2_RELOAD01 = 112, GUN_PISTOL2_RELOAD02 = 113,
                     GUN_PISTOL2_RELOAD03 = 114;
inline constexpr int GUN_PISTOL3_FIRE = 121, GUN_PISTOL3_RELOAD01 = 122, GUN_PISTOL3_RELOAD02 = 123,
                     GUN_PISTOL3_RELOAD03 = 124;
// This pistol has a fourth reload step, so code that plays the steps cannot assume three for every
// gun.
inline constexpr int GUN_PISTOL4_FIRE = 131, GUN_PISTOL4_RELOAD01 = 132, GUN_PISTOL4_RELOAD02 = 133,
                     GUN_PISTOL4_RELOAD03 = 134, GUN_PISTOL4_RELOAD04 = 135;
inline constexpr int GUN_PISTOL5_FIRE = 141, GUN_PISTOL5_RELOAD01 = 142, GUN_PISTOL5_RELOAD02 = 143,
                     GUN_PISTOL5_RELOAD03 = 144;
inline constexpr int GUN_PISTOL6_FIRE = 151, GUN_PISTOL6_RELOAD01 = 152, GUN_PISTOL6_RELOAD02 = 153,
                     GUN_PISTOL6_RELOAD03 = 154;
// Pistol 7 breaks the step of ten. The rule above would give it 161, which is the shot of machine
// gun 1, so its block lies after the Gatlin's. An id must be looked up by name and not computed
// from the gun's number.
inline constexpr int GUN_PISTOL7_FIRE = 291, GUN_PISTOL7_RELOAD01 = 292, GUN_PISTOL7_RELOAD02 = 293,
                     GUN_PISTOL7_RELOAD03 = 294;
inline constexpr int GUN_MACHINE1_FIRE = 161, GUN_MACHINE1_RELOAD01 = 162, GUN_MACHINE1_RELOAD02 = 163,
                     GUN_MACHINE1_RELOAD03 = 164;
inline constexpr int GUN_MACHINE2_FIRE = 171, GUN_MACHINE2_RELOAD01 = 172, GUN_MACHINE2_RELOAD02 = 173,
                     GUN_MACHINE2_RELOAD03 = 174;
inline constexpr int GUN_MACHINE3_FIRE = 181, GUN_MACHINE3_RELOAD01 = 182, GUN_MACHINE3_RELOAD02 = 183,
                     GUN_MACHINE3_RELOAD03 = 184;
inline constexpr int GUN_MACHINE4_FIRE = 191, GUN_MACHINE4_RELOAD01 = 192, GUN_MACHINE4_RELOAD02 = 193,
                     GUN_MACHINE4_RELOAD03 = 194;
inline constexpr int GUN_MACHINE5_FIRE = 201, GUN_MACHINE5_RELOAD01 = 202, GUN_MACHINE5_RELOAD02 = 203,
                     GUN_MACHINE5_RELOAD03 = 204;
// The longest reload, with five steps up to 216. It still fits its block, since the next one
// begins at 221.
inline constexpr int GUN_MACHINE6_FIRE = 211, GUN_MACHINE6_RELOAD01 = 212, GUN_MACHINE6_RELOAD02 = 213,
                     GUN_MACHINE6_RELOAD03 = 214, GUN_MACHINE6_RELOAD04 = 215, GUN_MACHINE6_RELOAD05 = 216;
// Again out of sequence: 161 + 10 * 6 would be 221, the shot of scatter gun 1.
inline constexpr int GUN_MACHINE7_FIRE = 301, GUN_MACHINE7_RELOAD01 = 302, GUN_MACHINE7_RELOAD02 = 303,
                     GUN_MACHINE7_RELOAD03 = 304;
inline constexpr int GUN_SCATTER1_FIRE = 221, GUN_SCATTER1_RELOAD01 = 222, GUN_SCATTER1_RELOAD02 = 223,
                     GUN_SCATTER1_RELOAD03 = 224;
inline constexpr int GUN_SCATTER2_FIRE = 231, GUN_SCATTER2_RELOAD01 = 232, GUN_SCATTER2_RELOAD02 = 233;
// The shortest reload, a single step. There is no id 243, so a loop over the steps must know where
// to stop.
inline constexpr int GUN_SCATTER3_FIRE = 241, GUN_SCATTER3_RELOAD01 = 242;
inline constexpr int GUN_SCATTER4_FIRE = 251, GUN_SCATTER4_RELOAD01 = 252, GUN_SCATTER4_RELOAD02 = 253,
                     GUN_SCATTER4_RELOAD03 = 254;
inline constexpr int GUN_SCATTER5_FIRE = 261, GUN_SCATTER5_RELOAD01 = 262, GUN_SCATTER5_RELOAD02 = 263;
inline constexpr int GUN_SCATTER6_FIRE = 271, GUN_SCATTER6_RELOAD01 = 272, GUN_SCATTER6_RELOAD02 = 273,
                     GUN_SCATTER6_RELOAD03 = 274;
// Out of sequence as well: 221 + 10 * 6 would be 281, where the Gatlin's block begins.
inline constexpr int GUN_SCATTER7_FIRE = 311, GUN_SCATTER7_RELOAD01 = 312, GUN_SCATTER7_RELOAD02 = 313,
                     GUN_SCATTER7_RELOAD03 = 314;
// The exception to the layout of shot and reload. The block opens with the start sound, and the
// shot is its third id, 283, so taking the first id of a block as the shot fails here.
inline constexpr int GUN_GATLIN_START = 281, GUN_GATLIN_KEEP = 282, GUN_GATLIN_FIRE = 283,
                     GUN_GATLIN_END = 284;

// Screens
inline constexpr int SOUND_CLICK01 = 1101;
inline constexpr int SOUND_CLICK02 = 1102;  // refusal
inline constexpr int SOUND_SHOPUI = 1103;
inline constexpr int SOUND_TALENTUI = 1104;
inline constexpr int SOUND_TASKUI = 1105;
inline constexpr int SOUND_COIN01 = 1111;
inline constexpr int SOUND_LEVELUP01 = 1121;
inline constexpr int SOUND_WIN01 = 1131;
inline constexpr int SOUND_DEATH01 = 1132;
inline constexpr int SOUND_CHAPTERWIN01 = 1133;
inline constexpr int SOUND_SEAL01 = 1136;
inline constexpr int SOUND_FLAG01 = 1137;
inline constexpr int SOUND_UNLOCK01 = 1138;
inline constexpr int SOUND_TURNTABLEROTATE01 = 1141;
inline constexpr int SOUND_TURNTABLEEND01 = 1142;

// Monsters and battle
inline constexpr int SOUND_MONSTERHOWL01 = 1201;
inline constexpr int SOUND_MONSTERHOWL02 = 1202;
inline constexpr int SOUND_MONSTERHOWL03 = 1203;
inline constexpr int SOUND_MONSTERDEATH01 = 1211;
inline constexpr int SOUND_MONSTERMELEEATTACK01 = 1221;
inline constexpr int SOUND_MONSTERREMOTEATTACK01 = 1226;
inline constexpr int SOUND_HEADSHOT01 = 1231;
inline constexpr int SOUND_ALARM01 = 1241;
inline constexpr int SOUND_BOOM01 = 1251;
inline constexpr int SOUND_BOOM02 = 1252;
inline constexpr int SOUND_BOOM03 = 1253;
inline constexpr int SOUND_RECOVER01 = 1261;
inline constexpr int SOUND_SUFFER01 = 1262;

// Weapon changes and shell cases
inline constexpr int SOUND_PISTOLCHANGE01 = 1301;
inline constexpr int SOUND_MACHINECHANGE01 = 1311;
inline constexpr int SOUND_SCATTERCHANGE01 = 1321;
inline constexpr int SOUND_GATLINCHANGE01 = 1331;
inline constexpr int SOUND_NORMALSHELL01 = 1341;
inline constexpr int SOUND_NORMALSHELL02 = 1342;
inline constexpr int SOUND_NORMALSHELL03 = 1343;
inline constexpr int SOUND_NORMALSHELL04 = 1344;
// The number in the name is not an offset from the first shell: 21 to 24 lie at 1351 to 1354,
// after a gap that follows 1344.
inline constexpr int SOUND_NORMALSHELL21 = 1351;
inline constexpr int SOUND_NORMALSHELL22 = 1352;
inline constexpr int SOUND_NORMALSHELL23 = 1353;
inline constexpr int SOUND_NORMALSHELL24 = 1354;
inline constexpr int SOUND_SECONDARYWEAPONCHANGE01 = 1401;
inline constexpr int SOUND_OPENGRENADE01 = 1421;

// Talents, and more clicks
inline constexpr int SOUND_CHAINLIGHTNING = 2001;
inline constexpr int SOUND_FROZEN = 2002;
inline constexpr int SOUND_SKILLREADY = 2011;
// Clicks 3 to 5 do not follow click 2 at 1102, because 1103 is already the shop's sound.
inline constexpr int SOUND_CLICK03 = 2012;  // back, close and settings
inline constexpr int SOUND_CLICK04 = 2013;
inline constexpr int SOUND_CLICK05 = 2014;

}  // namespace tolvane::AudioID
