// Labels that the alarm-log variables share with the arrays that gather them.
#pragma once
#include <string_view>

namespace qz::component::alarm_log_texts {

inline constexpr std::u16string_view StatusChangeLabel = u"Status Change" u"|de|Statusänderung" u"|fr|Changement d'état";
inline constexpr std::u16string_view TimestampLabel = u"Timestamp of status change";
inline constexpr std::u16string_view AlarmNumberLabel = u"Alrm num" u"|fr|N° alarme" u"|de|Alarm Nr." u"|kt|ara-mu nannba-";

}  // namespace qz::component::alarm_log_texts
