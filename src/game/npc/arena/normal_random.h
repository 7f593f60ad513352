#pragma once
// Random numbers from a normal distribution cut to an open range.
namespace Brekko::AI {

class NormalRandom {
public:
    struct GausParam {
        float Deviation = 1;
        float Mean = 0;
        float LeftBord = -1;
        float RightBord = 1;
    };

    /// The first of up to `maxAttemptNumber` draws strictly inside the borders; 0 when none is.
    static float Range(const GausParam& p, int maxAttemptNumber);
};

}  // namespace Brekko::AI
