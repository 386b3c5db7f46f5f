#pragma once
// IDF equations: the coefficients of one equation file and the rain depth
// that each equation type gives for a duration and a return period.
// Pure functions: no module state is read here.

#include <array>
#include <cstdint>
#include <span>

// Coefficients of every equation type, side by side: a file of one type
// fills only its own group, the others keep what earlier files put there.
struct TipoCoeficientesIDF {
    // Types 1 and 2: entry 0 for durations up to 60 min, entry 1 above.
    std::array<float, 2> K{};      // mm/min · min^n
    std::array<float, 2> m{};      // exponent of T
    std::array<float, 2> b{};      // min
    std::array<float, 2> n{};      // exponent of the duration
    // Type 3: A1..A10 (index 0..9), entries 0 and 1 the two duration ranges,
    // entry 2 (A5, A6, A7 only) the third duration class.
    std::array<std::array<float, 3>, 10> A{};
    // Type 4 (Pfafstetter): a, b, c and beta for 5, 15, 30 and 60 min.
    float a4 = 0, b4 = 0, c4 = 0;  // mm/h, mm, 1/h
    std::array<float, 4> beta{};
    // Type 5: a, b, c, d per duration class (0..3).
    std::array<float, 4> a5{}, b5{}, c5{}, d5{};
    // Type 7: range count (1 or 2), upper limit of range 1 (min), a..h per range.
    int16_t NumFaixas = 0;
    std::array<int16_t, 2> Limite{};  // min
    std::array<float, 2> a7{}, b7{}, c7{}, d7{}, e7{}, f7{}, g7{}, h7{};
    // Type 8.
    float A8 = 0, B8 = 0, C8 = 0, D8 = 0, E8 = 0, F8 = 0;
    // Type 9: P1 is the one-day depth (mm), CV its coefficient of variation.
    float a9 = 0, b9 = 0, c9 = 0, CV = 0, P1 = 0;
    // Type 10.
    float a10 = 0, b10 = 0, c10 = 0, d10 = 0, e10 = 0;

    bool operator==(const TipoCoeficientesIDF&) const = default;
};

// Durations (min) and alpha of the Pfafstetter table, and the durations of the betas.
inline constexpr std::array<int16_t, 13> DuracoesAlfaPfafstetter{5, 15, 30, 60, 120, 240, 480,
                                                                 840, 1440, 2880, 4320, 5760, 8640};
inline constexpr std::array<float, 13> TabelaAlfaPfafstetter{0.108f, 0.122f, 0.138f, 0.156f, 0.166f,
                                                             0.174f, 0.176f, 0.174f, 0.170f, 0.166f,
                                                             0.160f, 0.156f, 0.152f};
inline constexpr std::array<int16_t, 4> DuracoesBetaPfafstetter{5, 15, 30, 60};

// Longest duration each table reaches (min).
inline constexpr float DuracaoMaximaPfafstetter = 8640.0f;

// Linear interpolation over the Pfafstetter tables (n = 13 or 4 points);
// beyond 60 min the beta table gives its 60-minute value.
float InterpolaPfafstetter(std::span<const int16_t> duracoes, std::span<const float> valores,
                           int16_t t, int16_t n);

// Y = ln(ln(T / (T - 1))), the Gumbel reduced variable of return period T (years).
double VariavelGumbel(int16_t periodoRetorno);

// Duration class of type 5 for t in minutes (1 up to 60, 2 up to 90, 3 up to
// 720, 4 beyond); type 3's class (1 up to 60, 2 up to 180, 3 beyond).
int ClasseGumbelTipo5(float t);
int ClasseTipo3(float t);

// Depth (mm) of the equation over a duration t (min) for return period T,
// with the coefficient set, range and class that t chooses. For type 5 the
// class is given by the caller (`classe5` 1..4). Types without an equation give 0.
float AlturaIDF(int16_t tipo, const TipoCoeficientesIDF& c, float t, int16_t periodoRetorno,
                int classe5 = 0);

// The equations one by one (t in min, T in years): intensities in mm/min or depths in mm.
float IDFIntensidadeUmaFaixa(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFIntensidadeDuasFaixas(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFIntensidadeTresParcelas(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFAlturaPfafstetter(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFAlturaGumbelClasses(const TipoCoeficientesIDF& c, float t, int16_t T, int classe);
float IDFIntensidadeGumbelFaixas(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFIntensidadeGumbel(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFAlturaP1CV(const TipoCoeficientesIDF& c, float t, int16_t T);
float IDFAlturaLnLn(const TipoCoeficientesIDF& c, float t, int16_t T);
