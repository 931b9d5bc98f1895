/*
 * Checks the log of calls that a vessel module makes to the host. Each entry holds the function's
 * name, the object it was called on and its arguments as text. One test compares a short sequence
 * of calls with a table; the other shows that steps and saving add nothing, and that nothing is
 * logged while recording is off.
 */
#include "SimFixture.h"

namespace {

using CallRecording = SimFixture;

TEST_F(CallRecording, RecordsModuleCallsWithTheirArguments) {
    ObjectHandle carrier = MakeVessel("Carrier");
    ObjectHandle payload = MakeVessel("Payload");
    AttachmentHandle slot = Vessel(carrier)->CreateAttachment(false, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, "QHX");
    AttachmentHandle hook = Vessel(payload)->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "QHX");
    VESSEL* v = Vessel(carrier);
    // Switched on only after the vessels and points exist, so the log starts with SetEmptyMass.
    headless::RecordCalls(true);

    v->SetEmptyMass(612.5);
    v->AttachChild(payload, slot, hook);
    v->DetachChild(slot, 1.5);
    oapiSetFocusObject(payload);
    v->AddForce(VECTOR3{1, 2, 3}, VECTOR3{0, 0, -4});

    const std::vector<headless::HostCall>& calls = headless::Calls();
    // Fatal on a mismatch, because the loop below indexes the table by the number of calls.
    ASSERT_EQ(5U, calls.size());
    struct Expected {
        const char* function;
        ObjectHandle object;
        const char* args;
    };
    const Expected expected[] = {
        {"SetEmptyMass", carrier, "612.5"},
        {"AttachChild", carrier, "Payload C0 P0"},
        {"DetachChild", carrier, "C0 1.5"},
        {"oapiSetFocusObject", payload, ""},
        {"AddForce", carrier, "1 2 3 0 0 -4"},
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].function, calls[i].function);
        EXPECT_EQ(expected[i].object, calls[i].object);
        EXPECT_EQ(expected[i].args, calls[i].args);
    }
    EXPECT_EQ(1, headless::CountCalls("AttachChild"));
    // The entry belongs to the carrier, on which AttachChild was called; the payload appears only
    // in its arguments.
    EXPECT_EQ(0, headless::CountCalls("AttachChild", payload));
}

TEST_F(CallRecording, HostsOwnWorkIsNotRecordedAndOffRecordsNothing) {
    VESSEL* ship = Vessel(MakeVessel("Ship"));
    ship->AddForce(VECTOR3{1, 0, 0}, VECTOR3{0, 0, 0});
    headless::Step(1.0);
    EXPECT_TRUE(headless::Calls().empty());

    PropellantHandle tank = ship->CreatePropellantResource(10.0);
    // A burning thruster gives the recorded step below work to do inside the host.
    ship->SetThrusterLevel(ship->CreateThruster({0, 0, 0}, {0, 0, 1}, 1.0, tank, 10.0), 1.0);
    ship->SetAttachmentParams(ship->CreateAttachment(false, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, "QHX"),
                              {0, 0, 1}, {0, 0, 1}, {0, 1, 0});
    headless::RecordCalls(true);
    headless::Step(1.0);
    headless::SaveScenario();
    EXPECT_TRUE(headless::Calls().empty());

    // A call made by the test itself does appear, which proves that recording was on while the log
    // stayed empty.
    ship->GetEmptyMass();
    EXPECT_EQ(1, headless::CountCalls("GetEmptyMass", ship->GetHandle()));
    headless::ClearCalls();
    EXPECT_TRUE(headless::Calls().empty());
}

}  // namespace
