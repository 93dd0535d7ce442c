/*
 * Checks how an inline form builds, finds and copies its fields, and which settings it reads or
 * stores on the way. The fixture supplies an empty form. The first two tests swap in a store that
 * records questions and writes; later ones set values through the host and look at the resulting
 * fields. Either must be in place before the Add call, since a field consults the settings while
 * it is being added.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using InlineForm = ModelTest;

/// Answers every question with its default, and remembers each question and each write.
struct RecordingSettings final : SettingsStore {
    // Handing back the fallback makes the builders carry on with what they passed in, so an entry
    // such as "TQ_AX1/Min=1" proves both the question and its default.
    std::string Get(std::string_view application, std::string_view section, std::string_view key,
                    std::string_view fallback) override {
        EXPECT_EQ(application, kApplication);
        asked.push_back(Concat(section, '/', key, '=', fallback));
        return std::string(fallback);
    }
    void Set(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override {
        EXPECT_EQ(application, kApplication);
        written.push_back(Concat(section, '/', key, '=', value));
    }

    /// In order of section and key: the order in which one builder asks does not matter.
    Texts TakeAsked() {
        // Emptying the list lets each expectation cover just the calls since the last one; written
        // is left as it is.
        std::ranges::sort(asked);
        return std::exchange(asked, {});
    }

    Texts asked;
    Texts written;
};

TEST_F(InlineForm, AFieldWithAKeyAsksTheSettingsForJustWhatTheDefinitionGives) {
    const auto settings = std::make_shared<RecordingSettings>();
    state.Settings = settings;

    form->AddNumber(5, {.min = 1, .max = 10, .step = 1, .shortcut = "Ax"});
    form->AddFloat(0.5, {.min = 0.1, .format = "%.1f"});
    form->AddStatic("a", {.shortcut = "S"});
    EXPECT_EQ(settings->TakeAsked(), Texts{});

    form->AddNumber(5, {.min = 1, .step = 1, .key = "TQ_AX1"});
    // The default of a whole number is asked with a leading blank where a minus sign would stand,
    // " 5" against "-5", while limits and step go without it. Max was not given, so it is not
    // asked.
    EXPECT_EQ(settings->TakeAsked(), (Texts{"TQ_AX1/Default= 5", "TQ_AX1/Min=1", "TQ_AX1/Step=1"}));
    form->AddNumber(0, {.shortcut = "Ax", .key = "TQ_AX2"});
    form->AddNumber(-5, {.max = -1, .key = "TQ_AX3"});
    EXPECT_EQ(settings->TakeAsked(),
              (Texts{"TQ_AX2/Default= 0", "TQ_AX2/Shortcut=Ax", "TQ_AX3/Default=-5", "TQ_AX3/Max=-1"}));

    form->AddFloat(0.05, {.max = 2.5, .format = "%.2f", .key = "F"});
    EXPECT_EQ(settings->TakeAsked(), (Texts{"F/Default=0.05", "F/Format=%.2f", "F/Max=2.5"}));

    form->AddName("P1", {.key = "POINT1", .prefix = "X"});
    form->AddFree("", {.shortcut = "Name", .key = "OUT_NAME"});
    EXPECT_EQ(settings->TakeAsked(), (Texts{"OUT_NAME/Default=", "OUT_NAME/Shortcut=Name", "POINT1/Default=P1"}));
    EXPECT_EQ(settings->written, Texts{});
}

TEST_F(InlineForm, AListWithAKeyAsksForTheTextsOfItsKeyedEntriesAndStoresItsFirstDefault) {
    const auto settings = std::make_shared<RecordingSettings>();
    state.Settings = settings;
    const auto entries = [&] {
        CListField list(state);
        list.Add({.Value = "A", .Disp = "Shown A", .KEY = "KA"});
        list.Add({.Value = "B", .KEY = "KB"});
        list.AddItem("C", "Shown C");
        return list;
    };

    form->AddList(entries(), {.pos = 2, .shortcut = "L"});
    EXPECT_EQ(settings->TakeAsked(), Texts{});
    form->AddList(entries(), {.pos = 2, .shortcut = "L", .key = "L"});
    // KB has no display text and the third entry has no key, so nothing is asked for those. The
    // store returns the fallback of L/Default unchanged, which counts as nothing stored, so the
    // value at pos 2, B, is written.
    EXPECT_EQ(settings->TakeAsked(),
              (Texts{"L/Default=%%%%%%", "L/Shortcut=L", "L\\KA/Display=Shown A", "L\\KA/Value=A", "L\\KB/Value=B"}));
    EXPECT_EQ(settings->written, Texts{"L/Default=B"});

    settings->written.clear();
    form->AddList(entries(), {.key = "NOPOS"});
    // Without pos there is no default to ask for or store, yet the keyed entries are still looked
    // up.
    EXPECT_EQ(settings->TakeAsked(), (Texts{"NOPOS\\KA/Display=Shown A", "NOPOS\\KA/Value=A", "NOPOS\\KB/Value=B"}));

    state.CpVelUnitSwitch = true;
    form->AddUnitElement({CFreeUnitList::SetUnitSIDefault()}, "m/s",
                         {.freeKey = "USR_VEL_UNIT", .staticKey = "CP_VEL_UNIT", .skb = "UNIT_CPVEL_SKB"});
    EXPECT_EQ(settings->TakeAsked(), Texts{"CP_VEL_UNIT/Default=m/s"});
    EXPECT_EQ(settings->written, Texts{"CP_VEL_UNIT/Default=m/s"});
    EXPECT_TRUE(form->Get("CP_VEL_UNIT").Is<CStaticField>());
}

TEST_F(InlineForm, TheSettingsOverrideJustWhatTheDefinitionGives) {
    for (const auto* key : {"N", "F"}) {
        host.Setting(key, "Default", "7");
        host.Setting(key, "Min", "2");
        host.Setting(key, "Step", "3");
        host.Setting(key, "Shortcut", "S");
    }
    // 1E999 is too large for a double, so the limit 6.5 of the definition stands and the stored
    // default 7 is cut down to it.
    host.Setting("F", "Max", "1E999");
    form->AddNumber(5, {.min = 1, .max = 10, .key = "N"});
    form->AddFloat(0.05, {.min = 0.0, .max = 6.5, .shortcut = "T", .key = "F"});
    form->AddFloat(0.05, {.key = "UNSET"});
    form->AddNumber(-5);

    EXPECT_EQ(Values(), (Texts{"7", "6.5", "0.05", "-5"}));
    const auto& number = form->Get<CNumberField>("N");
    EXPECT_EQ(number.Min(), 2);
    // A step and a shortcut are stored for N, but its definition gives neither, so both stay
    // unset.
    EXPECT_EQ(number.Step(), std::nullopt);
    EXPECT_EQ(number.Shortcut, std::nullopt);
    EXPECT_EQ(form->Get("F").Shortcut, "S");
}

TEST_F(InlineForm, ABadDefinitionAddsNothing) {
    form->AddStatic("a", {.key = "K"});
    host.Setting("N", "Default", "many");
    // Keys clash without regard to case, so "k" is refused beside "K".
    EXPECT_THROW(form->AddStatic("b", {.key = "k"}), Failure);
    EXPECT_THROW(form->AddNumber(1, {.key = "N"}), Failure);
    EXPECT_EQ(Values(), Texts{"a"});
    // There is one field to remove, not two, so the call throws, but that field is gone
    // afterwards.
    EXPECT_THROW(form->RemoveLastFields(2), Failure);
    EXPECT_FALSE(form->Has("K"));
}

TEST_F(InlineForm, TheFirstStartStoresAListsDefaultAndLaterOnesUseIt) {
    form->AddList(ListOf({"", "CONT"}), {.pos = 2, .key = "IN_CONT"});
    EXPECT_EQ(host.Setting("IN_CONT", "Default"), "CONT");

    form->Delete();
    // A stored empty text is a value and not a gap: it selects the empty entry at 2, over the pos
    // 1 of the definition.
    host.Setting("IN_CONT", "Default", "");
    form->AddList(ListOf({"CONT", ""}), {.pos = 1, .key = "IN_CONT"});
    EXPECT_EQ(form->Get<CListField>("IN_CONT").pos(), 2);
}

TEST_F(InlineForm, TheIdentityFillsItsGaps) {
    form->Def(
        {.keyword = "LIN", .skb = "NEW", .modSkb = "MOD", .fileTypes = file_type::kProgram | file_type::kSubroutine});
    EXPECT_EQ((Texts{form->Variante, form->Shortcut, form->SKBDefault, form->ModSKBDefault}),
              (Texts{"LIN", "LIN", "NEW", "MOD"}));
    // The last extension decides, in upper or lower case, so A.SRC.txt is refused although it
    // contains .SRC.
    for (const auto* name : {"/R1/a.src", "B.SUB"}) EXPECT_TRUE(form->IsFileTypAllowed(name)) << name;
    for (const auto* name : {"A.DAT", "A.SRC.txt", "SRC", ""}) EXPECT_FALSE(form->IsFileTypAllowed(name)) << name;
}

TEST_F(InlineForm, NumbersCountEnabledFieldsAndPositionsAll) {
    form->AddStatic("a");
    form->AddFree("b", {.access = PRM_DEF::Hidden, .key = "B"});
    form->AddFree("c", {.key = "CP_VEL"});

    // CP_VEL is the third field but the second enabled one, because B is hidden. PositionOf
    // ignores case, while DefFieldByKey needs the exact key and gives 0 otherwise.
    EXPECT_EQ(form->DefFieldByKey("CP_VEL"), 2);
    EXPECT_EQ(form->PositionOf("cp_vel"), 3);
    for (const auto* key : {"B", "cp_vel"}) EXPECT_EQ(form->DefFieldByKey(key), 0) << key;
    EXPECT_EQ(form->DefField, std::nullopt);
    EXPECT_EQ(form->EnabledField(2).get(), form->Field(3));
    for (const int number : {-1, 0, 3}) EXPECT_EQ(form->EnabledField(number), nullptr) << number;
    // Slot n holds the position of enabled field n and slot 0 is unused. The hidden field leaves a
    // 0 at the end, which the call with true cuts off.
    EXPECT_EQ(form->GetFieldPTable(), (std::vector{0, 1, 3, 0}));
    EXPECT_EQ(form->GetFieldPTable(true), (std::vector{0, 1, 3}));
}

TEST_F(InlineForm, ACopyIsIndependentAndBelongsToNoLine) {
    form->AddList(ListOf({"A", "B"}), {.pos = 2, .key = "L"});
    form->AddName("P1", {.shortcut = "P", .key = "N", .prefix = "X"});
    form->Def({.group = "Moves", .keyword = "MOVE", .variant = "LIN", .defField = 2, .fileName = kProgram});
    form->LineNo = 7;
    form->TorqueMonID = "TM1";

    const auto copy = form->Copy();
    EXPECT_EQ(copy->GetFormated() + copy->GetParams(), form->GetFormated() + form->GetParams());
    // The group and the torque ID are dropped, while the file name and the prefix X of the name
    // field come along.
    EXPECT_EQ((Texts{copy->GroupName, copy->TorqueMonID, copy->FileName(), copy->Get("N").DataName()}),
              (Texts{"", "", "/R1/MAIN.SRC", "XP1"}));
    EXPECT_EQ(copy->LineNo, 0);
    copy->SetParams("1:A, 2:P2");
    EXPECT_EQ(Values(), (Texts{"B", "P1"}));

    // The line number 3 is taken over just when a file name comes with it.
    EXPECT_EQ(form->CopyAll("Moves", {}, 3)->LineNo, 0);
    EXPECT_EQ(form->CopyAll("Moves", "/R1/B.SRC", 3)->LineNo, 3);
    const auto replacement = form->FreeField("x");
    EXPECT_EQ(form->CopySwitchField(replacement, "N")->Field(2), replacement.get());
}

}  // namespace
}  // namespace deravidedoz
