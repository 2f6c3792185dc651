// The material code table: metals, alloys, plastics, elastomers and gasket materials.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace material_codes {
namespace {

// Codes run from 0 to 28, skip 29, go on from 30 to 38, then jump to 234 to 237 and 239. Index and
// code therefore agree only up to 28: Hast-C276 is code 30 at index 29, and Monel-400 is code 239
// at index 42. Zero is a real material, Carbon Steel, so it cannot stand for an unset value; None
// and Unknown come from the reserved codes 251 and 252. Close names are separate codes and must
// not be merged: 316 SST is 2, 316L SST is 19 and 316 SST Ti is 28.
constexpr tables::CodeEntry Materials[] = {
    {0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru", u"Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
    {1, u"304 SST|fr|Inox 304|de|Edelstahl 304|kt|304 .b.SST.e.", u"304 Stainless Steel|de|Edelstahl 304|kt|304 sutennresu suti-ru"},
    {2, u"316 SST|fr|Inox 316|de|Edelstahl 316|kt|316 .b.SST.e.", u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru"},
    {3, u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.", u"Hastelloy C|kt|hasuteroi .b.C.e."},
    {4, u"Monel|de|Monel|kt|moneru", u"Monel|kt|moneru"},
    {5, u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru", u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"},
    {6, u"Titanium|fr|Titane|de|Titan|kt|titann", u"Titanium|fr|Titane|de|Titan|kt|titann"},
    {7, u"Pt-Ir|de|Pt-Ir|kt|haltukinn irizyuumu", u"Platinum-Iridium|fr|Platine-iridium|de|Platin-Iridium|kt|haltukinn-irizyuumu"},
    {8, u"Alloy 20|de|Alloy 20|kt|aroi 20", u"Alloy 20|kt|aroi 20"},
    {9, u"Co-Cr-Ni|de|Ko-Cr-Ni|kt|.b.Co-Cr-Ni.e.", u"Cobalt-Chromium-Nickel|fr|Cobalt-chrome-nickel|de|Kobalt-Chrom-Nickel|kt|kobaruto-kuromu-niltukeru"},
    {10, u"PTFE|de|PTFE|kt|.b.PTFE.e.", u"PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)"},
    {11, u"Viton|de|Viton|kt|baitonn", u"Viton|kt|baitonn"},
    {12, u"Buna-N|de|Buna-N|kt|buna-.b.N.e.", u"Buna-N|kt|buna-.b.N.e."},
    {13, u"Ethyl-Prop|fr|Ethyl-prop|de|Ethyl-Prop|kt|etirenn puropirenn", u"Ethyl-Prop|fr|Ethylène-propylène|kt|etirenn-puropirenn"},
    {14, u"Urethane|fr|Uréthanne|de|Urethan|kt|uretann", u"Urethane|fr|Uréthanne|de|Urethan|kt|uretann"},
    {15, u"Gold monel|fr|Or Monel|de|Gold Monel|kt|kinnmeltuki moneru", u"Gold monel alloy|fr|Alliage or Monel|de|Gold Monel Legierung|kt|kinn moneru aroi"},
    {16, u"Tefzel|de|Tefzel|kt|tehuzeru", u"Tefzel|kt|tehuzeru"},
    {17, u"Ryton|de|Ryton|kt|raitonn", u"Ryton|kt|raitonn"},
    {18, u"Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku", u"Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku"},
    {19, u"316L SST|fr|Acier fin 316L 1.4404|de|Edelstahl 316L 1.4404|kt|316.b.L SST.e.", u"316L Stainless Steel|fr|Acier inoxydable 316L|de|Edelst. 316L 1.4404|kt|316.b.L .e.sutennresu suti-ru"},
    {20, u"PVC|de|PVC|kt|.b.PVC.e.", u"PVC|kt|.b.PVC.e."},
    {21, u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitrile Gummi|kt|nitoriru gomu", u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitril Gummi|kt|nitoriru gomu"},
    {22, u"Kalrez|de|Kalrez|kt|karureltutu", u"Kalrez|kt|karureltutu"},
    {23, u"Inconel|de|Inconel|kt|innkoneru", u"Inconel|kt|innkoneru"},
    {24, u"Kynar|de|Kynar|kt|kaina-", u"Kynar|kt|kaina-"},
    {25, u"Al|de|Al|kt|aruminiumu", u"Aluminum|fr|Aluminium|de|Aluminium|kt|aruminiumu"},
    {26, u"Nickel|de|Nickel|kt|niltukeru", u"Nickel|kt|niltukeru"},
    {27, u"FEP|de|FEP|kt|.b.FEP.e.", u"Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."},
    {28, u"316 SST Ti|fr|Inox 316 Ti|de|1.4571|kt|316 .b.SST Ti.e.", u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan.|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%.|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän.|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"},
    {30, u"Hast-C276|de|Hast-C276|kt|hasuteroi-.b.C276.e.", u"Hastelloy C 276|kt|hasuteroi .b.C 276.e."},
    {31, u"4401|kt|4401", u"4401- Material that may be referenced by Klinger compound No. C4401|fr|4401 Matériau pouvant être référencé par Klinger compound No. C4401|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
    {32, u"Thermotork|kt|sa-moto-ku", u"Thermotork- Material trademarked by Armstrong World Industries Inc.|fr|Thermotork - matériau de marque déposée Armstrong World Industries Inc.|de|Thermotork - Material mit Warenzeichen von Armstrong World Industries Inc.|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries Inc..e.no tore-doma-kudesu"},
    {33, u"Grafoil|kt|gurafwoiru", u"Grafoil- Material trademarked by Union Carbide|fr|Grafoil - matériau de marque déposée Union Carbide|de|Grafoil - Material mit Warenzeichen von Union Carbide|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no tore-doma-kudesu"},
    {34, u"PTFE coated 316L SST|fr|Revêtement PTFE 316L, acier inoxydable|de|PTFE-beschichtet 316L Stainless Steel|kt|.b.PTFE .e.ko-to 316.b.L SST.e.", u"Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon|fr|Revêtement polytetrafluoroéthylène 316L acier inoxydable matériau ; PTFE connu aussi sous le nom de Téflon|de|Polytetrafluoroethylen-beschichtet 316L Stainless steel - Material; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn ko-to 316.b.L .e.sutennresu suti-ru- .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {35, u"Gold plated Hast C276|fr|Hast C276, plaqué or|de|Hast C276, vergoldet|kt|kinnmeltuki hasuteroi .b.C276.e.", u"Gold plated Hastelloy C276- Material|fr|Hastelloy C276, matériau, plaqué or|de|Hastelloy C276, vergoldet - Material|kt|kinnmeltuki hasuteroi .b.C276- .e.zaisitu"},
    {36, u"PTFE Glass|fr|Verre PTFE|de|PTFE Glas|kt|garasu iri .b.PTFE.e.", u"Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon|fr|Verre polytétrafluoroéthylène - matériau, PTFE ; PTFE rempli de verre, connu également sous le nom de Téflon|de|Polytetrafluoroethylene Glass - Material, Glas-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn gurasu- zaisitu,garasu iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {37, u"PTFE Graphite|fr|Graphite PTFE|de|PTFE Graphit|kt|gurafwaito iri .b.PTFE.e.", u"Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon|fr|Graphite polytétrafluoroéthylène - matériau, PTFE; PTFE rempli de graphite, connu aussi sous le nom de Téflon|de|Polytetrafluoroethylen Graphit - Material, Graphit-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn gurafwaito- zaisitu,gurafwaito iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {38, u"Aflas", u"Aflas"},
    {234, u"PTFE/Hastelloy", u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {235, u"SST CF-8M", u"Stainless Steel CF-8M."},
    {236, u"Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl", u"Hastelloy C/Stainless Steel."},
    {237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
    {239, u"Monel-400|de|Monel-400|kt|moneru-400", u"Monel 400|kt|moneru 400"},
};

}  // namespace
}  // namespace material_codes

// The 43 materials and the four reserved codes give 47 entries. The highest material code is 239,
// which leaves 240 to 249 free before the reserved range begins; a material numbered 250 or more
// would collide with it or pass the fixed bound of 253.
void material_code(VarBuilder& v) { tables::CodeTableWithReserved(v, material_codes::Materials); }

}  // namespace qz::component::vars
