// Built-in interface texts of the ten languages other than Spanish and English.
//
// These tables are still partial: every row that a table leaves out shows the Spanish text (or is
// composed, for the rows that the language composes). Rows 33, 149 and 171 hold the words from which
// the language's composed rows 163 and 203 are built. A complete translation replaces one table here.

#include "core/textosui_datos.h"

namespace tormid::textosui {
namespace {

// Each entry pairs a row number with its text, and the rows run in ascending order. Galician gives
// rows 33, 149 and 171, which the composed rows draw on, and gives no row 163.
constexpr TextoFila kGAL[] = {
    {0, "Abrir"},   {1, "Novo"},      {2, "Gardar"},
    {5, "Páxinas"}, {33, "Imaxes"},   {149, "Ligazóns"},
    {162, ""},      {171, "Ordenar"}, {195, "Desexa saír de Tormid?"},
};

// The Catalan, Basque, Portuguese and French tables give the same set of rows, including 33, 149
// and 171, with a translation credit in row 162.
constexpr TextoFila kCAT[] = {
    {0, "Obrir"},
    {1, "Nou"},
    {2, "Guardar"},
    {5, "Pàgines"},
    {33, "Imatges"},
    {149, "Enllaços"},
    {162, "Traducció al català: equip de traducció de Tormid"},
    {171, "Ordenar"},
    {195, "Tancar l'Tormid?"},
};

constexpr TextoFila kEUS[] = {
    {0, "Ireki"},
    {1, "Berria"},
    {2, "Gorde"},
    {5, "Orriak"},
    {33, "Irudiak"},
    {149, "Loturak"},
    {162, "Euskarazko itzulpena: Tormid itzulpen taldea"},
    {171, "Ordenatu"},
    {195, "Itxi-tzea TORMID?"},
};

constexpr TextoFila kPOR[] = {
    {0, "Abrir"},
    {1, "Novo"},
    {2, "Guardar"},
    {5, "Páginas"},
    {33, "Imagens"},
    {149, "Ligações"},
    {162, "Tradução para português: equipa de tradução do Tormid"},
    {171, "Ordenar"},
    {195, "Fechar Tormid?"},
};

constexpr TextoFila kFRA[] = {
    {0, "Ouvrir"},
    {1, "Nouveau"},
    {2, "Garder"},
    {5, "Pages"},
    {33, "Images"},
    {149, "Liaiasons"},
    {162, "Traduction française : équipe de traduction de Tormid"},
    {171, "Trier"},
    {195, "Fermer Tormid?"},
};

// Italian has no row 149 and gives rows 163 and 164 as literal texts. The trailing space in its
// row 163 is part of the text.
constexpr TextoFila kITA[] = {
    {0, "Apri"},        {1, "Nuovo"},     {2, "Salva"},
    {5, "Pagine"},      {33, "Immagini"}, {162, "Traduzione italiana: gruppo di traduzione di Tormid"},
    {163, "Indice "},   {164, "Tag 2"},   {171, "Ordine"},
    {195, "Smettere?"},
};

// Asturian gives row 163 as a literal text and has no row 149, like the Brazilian and Valencian
// tables below.
constexpr TextoFila kAST[] = {
    {0, "Abrir"},    {1, "Nuevu"},     {2, "Guardar"},
    {5, "Páxines"},  {33, "Imáxenes"}, {162, "Traducción al asturianu: equipu de traducción de Tormid"},
    {163, "Indiz "}, {171, "Iguar"},   {195, "Pechar Tormid?"},
};

// German gives rows 163 and 164 as literal texts and has no row 149.
constexpr TextoFila kDEU[] = {
    {0, "öffnen"},         {1, "neu"},          {2, "speichern"},
    {5, "Seiten"},         {33, "Bilder"},      {162, "Deutsche Übersetzung: Tormid-Übersetzungsteam"},
    {163, "Verzeichnis"},  {164, "Etikette 2"}, {171, "Sortieren"},
    {195, "Beenden Sie?"},
};

constexpr TextoFila kBRA[] = {
    {0, "Abrir"},
    {1, "Novo"},
    {2, "Salvar"},
    {5, "Páginas"},
    {33, "Imagens"},
    {162, "Tradução para o português do Brasil: equipe de tradução do Tormid"},
    {163, "Índice "},
    {171, "Ordenar"},
    {195, "Fechar Tormid?"},
};

constexpr TextoFila kVAL[] = {
    {0, "Obrir"},    {1, "Nou"},       {2, "Guardar"},
    {5, "Pàgines"},  {33, "Imatges"},  {162, "Traducció al valencià: equip de traducció de Tormid"},
    {163, "Índex "}, {171, "Ordenar"}, {195, "Tancar Tormid?"},
};

}  // namespace

// Each accessor returns a span over its whole table, so the span's size is that table's entry
// count. The ten accessors follow the order of the language list, leaving out Spanish and English.
std::span<const TextoFila> textosGAL() { return kGAL; }
std::span<const TextoFila> textosCAT() { return kCAT; }
std::span<const TextoFila> textosEUS() { return kEUS; }
std::span<const TextoFila> textosPOR() { return kPOR; }
std::span<const TextoFila> textosFRA() { return kFRA; }
std::span<const TextoFila> textosITA() { return kITA; }
std::span<const TextoFila> textosAST() { return kAST; }
std::span<const TextoFila> textosDEU() { return kDEU; }
std::span<const TextoFila> textosBRA() { return kBRA; }
std::span<const TextoFila> textosVAL() { return kVAL; }

}  // namespace tormid::textosui
