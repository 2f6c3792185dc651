// The meter verification's data sets: six collections of the same five tube measurements, which
// the array `dataset` holds under the indexes 0 to 5 and `mv_dataset_index` selects.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace qz::component::mv_datasets {

// One data set: its index in `dataset`, its collection, the description of its element (also the
// collection's label) and its five variables in member order.
struct Dataset {
    int16_t index;
    std::u16string_view collection;
    std::u16string_view description;
    std::array<std::u16string_view, 5> variables;
};

inline constexpr std::array<Dataset, 6> Datasets = {{
    {0, u"mv_mean", u"Meter Verification Dataset Mean|de|Systemverifizierung Daten Mittelwert|fr|Moyenne données de validation",
     {u"lpo_stiffness_mean", u"rpo_stiffness_mean", u"damping_mean", u"lpo_mass_mean", u"rpo_mass_mean"}},
    {1, u"mv_std_dev", u"Meter Verification Dataset Satndard Deviation|de|Systemverifizierung Daten Std Abweichung|fr|Ecart type données de validation",
     {u"lpo_stiffness_std_dev", u"rpo_stiffness_std_dev", u"damping_std_dev", u"lpo_mass_std_dev", u"rpo_mass_std_dev"}},
    {2, u"mv_fact_cal_air", u"Factory Cal of Air Means|de|Hersteller Kal mit Luft Mittelwert|fr|Moyennes étal usine sur air",
     {u"lpo_stiffness_cal_air", u"rpo_stiffness_cal_air", u"damping_cal_air", u"lpo_mass_cal_air", u"rpo_mass_cal_air"}},
    {3, u"mv_fact_cal_water", u"Factory Cal of Water Means|de|Hersteller Kal mit Wasser Mittelwert|fr|Moyennes étal usine sur eau",
     {u"lpo_stiffness_cal_water", u"rpo_stiffness_cal_water", u"damping_cal_water", u"lpo_mass_cal_water", u"rpo_mass_cal_water"}},
    {4, u"mv_avg_data", u"Running Average Data|de|Dten Mittelw verwenden|fr|Moyenne glissante",
     {u"lpo_stiffness_avg_data", u"rpo_stiffness_avg_data", u"damping_avg_data", u"lpo_mass_avg_data", u"rpo_mass_avg_data"}},
    {5, u"mv_std_error", u"Standard Error of Estimate|de|Standard Schätzfehler|fr|Erreur type d'estimation",
     {u"lpo_stiffness_std_error", u"rpo_stiffness_std_error", u"damping_std_error", u"lpo_mass_std_error", u"rpo_mass_std_error"}},
}};

// The members of every data set, in order, with their descriptions (the same in all six).
struct DatasetMember {
    std::u16string_view name;
    std::u16string_view description;
};
inline constexpr std::array<DatasetMember, 5> Members = {{
    {u"LPO_STIFFNESS", u"LPO Stiffness Mean"},
    {u"RPO_STIFFNESS", u"RPO Stiffness Mean"},
    {u"DAMPING", u"Damping Mean"},
    {u"LPO_MASS", u"LPO Mass Mean"},
    {u"RPO_MASS", u"RPO Mass Mean"},
}};

}  // namespace qz::component::mv_datasets
