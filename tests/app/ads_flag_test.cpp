// The simulated advertising network of the real game binary follows the --ads flag from the start.
#include <string>

#include "game_run_test.h"

namespace fletchwold {
namespace {

class AdsFlagTest : public GameRunTest {};

TEST_F(AdsFlagTest, TheNetworkStartsInTheModeOfTheFlag) {
    struct Case {
        const char* flag;
        const char* mode;
        const char* video;
    };
    for (const Case& c : {Case{"", "fill", "loaded"}, Case{"--ads nofill", "nofill", "loading"},
                          Case{"--ads fail", "fail", "failed"}}) {
        SCOPED_TRACE(c.mode);
        const auto answers = Run({"step 1", "ads", "quit"}, c.flag);
        EXPECT_NE(answers[1].find(std::string("\"mode\":\"") + c.mode + "\""), std::string::npos)
            << answers[1];
        EXPECT_NE(answers[1].find(
                      std::string("\"kind\":\"rewarded\",\"unit\":\"" FW_ADS_REWARDED_ID "\",\"state\":\"") +
                      c.video + "\""),
                  std::string::npos)
            << answers[1];
    }
}

}  // namespace
}  // namespace fletchwold
