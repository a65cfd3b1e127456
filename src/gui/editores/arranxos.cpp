// The editors of this family are not built yet: their tabs stay empty.
namespace tormid::gui {

void rexistrararranxos() {}

}  // namespace tormid::gui
