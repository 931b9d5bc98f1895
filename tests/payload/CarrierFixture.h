// A fresh universe with one registered test carrier, its vessel interface
// and its record, for the suites that work on a single carrier.
#pragma once

#include "HostFixture.h"
#include "Registry.h"

class CarrierFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        carrier = MakeCarrier("Carrier", 500.0);
        vessel = carrier->Interface();
        record = holdrix::FindRecord(vessel);
        ASSERT_NE(record, nullptr);
    }

    TestCarrier* carrier = nullptr;
    VESSEL* vessel = nullptr;
    holdrix::ManagerRecord* record = nullptr;
};
