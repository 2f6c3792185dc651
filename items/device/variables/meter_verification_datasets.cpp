// Builders of the meter verification's data-set variables (six sets of five tube measurements,
// whose texts depend on the measurement alone: the catalogue binds the other sets' variables to the
// mean set's builders) and of the index that selects one set.
#include "items/builders.h"
#include "items/device/variables/meter_verification_family.h"

namespace qz::component::vars {

void lpo_stiffness_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Meter Verification dataset LPO stiffness.|de|Systemverifizierung Daten LPO Steifigk|fr| Raideur au niveau du détecteur gauche",
                         u"Dataset LPO Stiffness|de|Daten LPO Steifigkeit|fr|Données raideur détect. gauche");
}

void rpo_stiffness_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Meter Verification dataset RPO stiffness.|de|Systemverifizierung Daten RPO Steifigk|fr| Raideur au niveau du détecteur droit",
                         u"Dataset RPO Stiffness|de|Daten RPO Steifigkeit|fr|Données raideur détect. droit");
}

void damping_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Meter Verification dataset damping.|de|Systemverifizierung Daten Dämpfung|fr|Amortissement",
                         u"Dataset damping|de|Daten der Dämpfung|fr|Données amortissement");
}

void lpo_mass_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Meter Verification dataset LPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur gauche",
                         u"Dataset LPO Mass|de|Daten LPO Masse|fr|Données masse détect. gauche");
}

void rpo_mass_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Meter Verification dataset RPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur droit",
                         u"Dataset RPO Mass|de|Daten RPO Masse|fr|Données masse détect. droit");
}

// The index of the data set that command 166 reads: its values are the element indexes of `dataset`.
void mv_dataset_index(VarBuilder& v) {
    v.Label(u"Meter Verification Dataset|de|Systemverifizierung Daten|fr| Données de validation");
    v.IndexType(u"dataset");
    v.Handling(ReadWrite);
    v.Classes({CLASS_LOCAL});
}

}  // namespace qz::component::vars
