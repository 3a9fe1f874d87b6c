#pragma once

namespace eng {
class Prefabs;
}

// The table's templates by resource path, for the engine's prefab registry: a dealt card in
// flight, a single chip and a chip bearing an amount (the text of its first child).
struct TablePrefabs {
  static constexpr char kDealCard[] = "TeenPatti/dealPrefab";
  static constexpr char kChip[] = "TeenPatti/chipPrefab";
  static constexpr char kAmountChip[] = "TeenPatti/chip";

  static void Register(eng::Prefabs& prefabs);
};
