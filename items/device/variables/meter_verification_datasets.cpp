// Builders of the meter verification's data-set variables (six sets of five tube measurements,
// whose texts depend on the measurement alone) and of the index that selects one set.
#include "items/builders.h"
#include "items/device/variables/meter_verification_family.h"

namespace qz::component::vars {
namespace meter_verification_datasets {
namespace {

// The tube measurements of a data set, in member order.
enum class Measurement { LpoStiffness, RpoStiffness, Damping, LpoMass, RpoMass };

struct MeasurementTexts {
    std::u16string_view label;
    std::u16string_view help;
};
constexpr MeasurementTexts Texts[] = {
    {u"Dataset LPO Stiffness|de|Daten LPO Steifigkeit|fr|Données raideur détect. gauche",
     u"Meter Verification dataset LPO stiffness.|de|Systemverifizierung Daten LPO Steifigk|fr| Raideur au niveau du détecteur gauche"},
    {u"Dataset RPO Stiffness|de|Daten RPO Steifigkeit|fr|Données raideur détect. droit",
     u"Meter Verification dataset RPO stiffness.|de|Systemverifizierung Daten RPO Steifigk|fr| Raideur au niveau du détecteur droit"},
    {u"Dataset damping|de|Daten der Dämpfung|fr|Données amortissement",
     u"Meter Verification dataset damping.|de|Systemverifizierung Daten Dämpfung|fr|Amortissement"},
    {u"Dataset LPO Mass|de|Daten LPO Masse|fr|Données masse détect. gauche",
     u"Meter Verification dataset LPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur gauche"},
    {u"Dataset RPO Mass|de|Daten RPO Masse|fr|Données masse détect. droit",
     u"Meter Verification dataset RPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur droit"},
};

// A data-set value: the tube measurement's help and label, whatever its set.
void DatasetValue(VarBuilder& v, Measurement measurement) {
    const MeasurementTexts& t = Texts[size_t(measurement)];
    mv_family::TubeValue(v, t.help, t.label);
}

}  // namespace
}  // namespace meter_verification_datasets

void lpo_stiffness_mean(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_mean(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_mean(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_mean(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_mean(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

void lpo_stiffness_std_dev(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_std_dev(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_std_dev(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_std_dev(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_std_dev(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

void lpo_stiffness_cal_air(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_cal_air(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_cal_air(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_cal_air(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_cal_air(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

void lpo_stiffness_cal_water(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_cal_water(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_cal_water(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_cal_water(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_cal_water(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

void lpo_stiffness_avg_data(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_avg_data(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_avg_data(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_avg_data(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_avg_data(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

void lpo_stiffness_std_error(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoStiffness); }
void rpo_stiffness_std_error(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoStiffness); }
void damping_std_error(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::Damping); }
void lpo_mass_std_error(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::LpoMass); }
void rpo_mass_std_error(VarBuilder& v) { meter_verification_datasets::DatasetValue(v, meter_verification_datasets::Measurement::RpoMass); }

// The index of the data set that command 166 reads: its values are the element indexes of `dataset`.
void mv_dataset_index(VarBuilder& v) {
    v.Label(u"Meter Verification Dataset|de|Systemverifizierung Daten|fr| Données de validation");
    v.IndexType(u"dataset");
    v.Handling(ReadWrite);
    v.Classes({CLASS_LOCAL});
}

}  // namespace qz::component::vars
