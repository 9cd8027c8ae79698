#pragma once

// The products' identifiers, the same in every store.
namespace tolvane::ProductID {

inline constexpr char Subscription[] = "com.quensa.tolva.99";
inline constexpr char Diamond_1[] = "com.quensa.tolva.1";
inline constexpr char Diamond_2[] = "com.quensa.tolva.2";
inline constexpr char Diamond_3[] = "com.quensa.tolva.3";
inline constexpr char Diamond_4[] = "com.quensa.tolva.4";
inline constexpr char Diamond_5[] = "com.quensa.tolva.5";
inline constexpr char Diamond_6[] = "com.quensa.tolva.6";

}  // namespace tolvane::ProductID
