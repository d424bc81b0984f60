/*
 * Pins down how an audio mixer stores named decibel values and passes them on to its groups. The
 * fixture builds a fresh mixer with two exposed parameters for each test, the tests set and read
 * them, and the results show up in return values, group volumes and the trace kept by the base
 * world. One test also follows the shared ownership between mixer and groups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "tests/support/TestWorld.h"

namespace {

// A runtime takes the mixer's trace lines (TestWorld::trace).
class AudioMixerTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        mixer = std::make_shared<engine::AudioMixer>("Mixer");
        mixer->ExposeParameter("BGM1Vol");
        mixer->ExposeParameter("SE1Vol", -10.0f);
    }
    std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
    float value = 123.0f;
    EXPECT_TRUE(mixer->GetFloat("SE1Vol", value));
    EXPECT_FLOAT_EQ(value, -10.0f);
    EXPECT_TRUE(mixer->SetFloat("BGM1Vol", -6.5f));
    EXPECT_TRUE(mixer->GetFloat("BGM1Vol", value));
    EXPECT_FLOAT_EQ(value, -6.5f);

    EXPECT_FALSE(mixer->SetFloat("bgm1vol", -3.0f));  // names are exact
    EXPECT_FALSE(mixer->SetFloat("MasterVol", -3.0f));
    // A failed read must leave the output argument as it was, so 7 has to survive the call.
    value = 7.0f;
    EXPECT_FALSE(mixer->GetFloat("MasterVol", value));
    EXPECT_FLOAT_EQ(value, 7.0f);
    // Only the one accepted set is traced; the refused names leave no line.
    EXPECT_EQ(trace, (std::vector<std::string>{"mixer BGM1Vol=-6.50"}));
}

TEST_F(AudioMixerTest, TraceLinesShowDecibelsWithTwoDecimals) {
    // The float nearest to -0.915 is about -0.91500002, so two decimals give -0.92 and not -0.91.
    for (float db : {0.0f, -6.0206f, -0.915f, -80.0f}) mixer->SetFloat("SE1Vol", db);
    EXPECT_EQ(trace, (std::vector<std::string>{"mixer SE1Vol=0.00", "mixer SE1Vol=-6.02", "mixer SE1Vol=-0.92",
                                               "mixer SE1Vol=-80.00"}));
}

TEST_F(AudioMixerTest, AGroupFollowsItsParameterAndKeepsTheMixerAlive) {
    auto group = mixer->AddGroup("SE1", "SE1Vol");
    auto plain = mixer->AddGroup("Master");
    EXPECT_EQ(mixer->FindGroup("SE1"), group);
    EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
    mixer->SetFloat("SE1Vol", -20.0f);
    EXPECT_FLOAT_EQ(group->VolumeDb(), -20.0f);
    EXPECT_FLOAT_EQ(plain->VolumeDb(), 0.0f);

    std::weak_ptr<engine::AudioMixer> weak = mixer;
    mixer.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(group->audioMixer().name(), "Mixer");
    group.reset();
    plain.reset();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
