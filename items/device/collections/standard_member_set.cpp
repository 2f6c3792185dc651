// The build of a collection in the standard device-variable member set.
#include "items/device/collections/standard_member_set.h"

namespace qz::component {

// Walks the variables by position, and each position doubles as the StandardMember value and the
// row of StandardMemberSet, so all three must keep one order. A 21-row set stops after AO1_CUTOFF.
void StandardMembers(CollectionBuilder& c, const MemberVariables& variables, std::u16string_view valueText,
                     std::initializer_list<MemberText> otherTexts) {
    c.NewMembers();
    for (size_t position = 0; position < variables.Count(); ++position) {
        const auto member = StandardMember(position);
        std::u16string_view description =
            member == StandardMember::DIGITAL_VALUE ? valueText : StandardMemberSet[position].description;
        // Runs after the choice above, so a row here replaces even valueText; of two rows for one
        // member, the last wins.
        for (const MemberText& text : otherTexts)
            if (text.member == member) description = text.description;
        c.Member(StandardMemberSet[position].name, variables[position], description);
    }
}

void UnitAndValueCollection(CollectionBuilder& c, std::u16string_view label, const MemberVariables& variables) {
    c.Label(label);
    StandardMembers(c, variables, u"");
}

}  // namespace qz::component
