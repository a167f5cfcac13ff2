#include "numerics/MieAngleSums.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

// No fused multiply-add here: each lane then rounds exactly as the two-lane
// kernel does, so every unit gives the same sums to the last bit (contracting
// the pi_n and tau_n recurrences lost accuracy at large sizes).
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace numerics {

namespace {

// The angle sums run over blocks of W grid angles held lane by lane, so that
// the order loop issues packed arithmetic W angles wide. W is the width of the
// widest vector unit the processor offers, chosen once at run time: the one
// binary runs on any x86-64. A block is a run of fields of W doubles each:
// for a base that also serves its mirror (180 degrees minus it)
//   mu, pi_n, pi_(n-1), front sums (4), back sums (4);
// for a base that stands alone only the first seven. The four sums of an angle
// are S1 + S2 = sum FN (a + b)(pi + tau) and S1 - S2 = sum FN (a - b)(pi - tau)
// (re, im each): four products an order, where S1 and S2 themselves take eight.
// The mirror sees pi + tau and pi - tau swapped (and signed), so a base's front
// sums come out bit for bit as for the same angle alone, and its back sums as
// for the angle of cosine -mu alone: the width of the unit, which decides which
// bases share a block, does not change a bit.
enum Field { fMu, fPi, fPi0, fS1r, fS1i, fS2r, fS2i, fS1br, fS1bi, fS2br, fS2bi };
constexpr int kPairFields = 11;
constexpr int kSingleFields = 7;
constexpr int kMaxLanes = 8;

// ---- the angle kernels ------------------------------------------------------
template <int W>
struct Lanes {
    typedef double type __attribute__((vector_size(8 * W)));
};

template <int W>
__attribute__((always_inline)) inline void load(typename Lanes<W>::type& v, const double* p)
{
    __builtin_memcpy(&v, p, sizeof v);
}

template <int W>
__attribute__((always_inline)) inline void store(double* p, const typename Lanes<W>::type& v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

template <int W>
__attribute__((always_inline)) inline void splat(typename Lanes<W>::type& v, double s)
{
    for (int l = 0; l < W; ++l) v[l] = s;
}

// The orders' scalars every block uses.
struct OrderTerms {
    double n, n1, c1, c2;   // n, n + 1, (2n + 1) / n, (n + 1) / n
    double sr, si, dr, di;  // FN (a_n + b_n), FN (a_n - b_n)
};

inline OrderTerms TermsOf(double en, const double* c, double far, double fai, double fbr, double fbi)
{
    return {en, en + 1.0, c[0], c[1], far + fbr, fai + fbi, far - fbr, fai - fbi};
}

// One order of the amplitude sums over nBlocks blocks of W bases. Pair: the
// block also carries the mirrored sums; OddOrder: the mirror sees pi_n with
// sign (-1)^(n-1) = +1 (tau_n with the opposite sign).
template <int W, bool Pair, bool OddOrder>
__attribute__((always_inline)) inline void orderBlocks(double* __restrict d, int nBlocks, const OrderTerms& t)
{
    typedef typename Lanes<W>::type V;
    constexpr int F = Pair ? kPairFields : kSingleFields;
    V vn, vn1, c1, c2, sr, si, dr, di;
    splat<W>(vn, t.n), splat<W>(vn1, t.n1), splat<W>(c1, t.c1), splat<W>(c2, t.c2);
    splat<W>(sr, t.sr), splat<W>(si, t.si), splat<W>(dr, t.dr), splat<W>(di, t.di);
    for (int k = 0; k < nBlocks; ++k) {
        double* b = d + std::size_t(k) * F * W;
        V mu, p, p0;
        load<W>(mu, b + fMu * W), load<W>(p, b + fPi * W), load<W>(p0, b + fPi0 * W);
        const V mp = mu * p;
        const V tau = vn * mp - vn1 * p0;
        const V u = p + tau, w = p - tau;
        V s1r, s1i, s2r, s2i;
        load<W>(s1r, b + fS1r * W), load<W>(s1i, b + fS1i * W), load<W>(s2r, b + fS2r * W);
        load<W>(s2i, b + fS2i * W);
        store<W>(b + fS1r * W, s1r + sr * u);
        store<W>(b + fS1i * W, s1i + si * u);
        store<W>(b + fS2r * W, s2r + dr * w);
        store<W>(b + fS2i * W, s2i + di * w);
        if constexpr (Pair) {
            V t1r, t1i, t2r, t2i;
            load<W>(t1r, b + fS1br * W), load<W>(t1i, b + fS1bi * W), load<W>(t2r, b + fS2br * W);
            load<W>(t2i, b + fS2bi * W);
            if constexpr (OddOrder) {
                store<W>(b + fS1br * W, t1r + sr * w);
                store<W>(b + fS1bi * W, t1i + si * w);
                store<W>(b + fS2br * W, t2r + dr * u);
                store<W>(b + fS2bi * W, t2i + di * u);
            } else {
                store<W>(b + fS1br * W, t1r - sr * w);
                store<W>(b + fS1bi * W, t1i - si * w);
                store<W>(b + fS2br * W, t2r - dr * u);
                store<W>(b + fS2bi * W, t2i - di * u);
            }
        }
        store<W>(b + fPi0 * W, p);
        store<W>(b + fPi * W, c1 * mp - c2 * p0);
    }
}

// The scalars of one order across the lanes.
template <int W>
struct OrderLanes {
    typedef typename Lanes<W>::type V;
    V vn, vn1, c1, c2, sr, si, dr, di;
    explicit OrderLanes(const OrderTerms& t)
    {
        splat<W>(vn, t.n), splat<W>(vn1, t.n1), splat<W>(c1, t.c1), splat<W>(c2, t.c2);
        splat<W>(sr, t.sr), splat<W>(si, t.si), splat<W>(dr, t.dr), splat<W>(di, t.di);
    }
};

// The fields of one block held in registers over several orders; each order rounds exactly as
// in orderBlocks.
template <int W, bool Pair>
struct BlockState {
    typedef typename Lanes<W>::type V;
    V mu, p, p0, s1r, s1i, s2r, s2i, t1r, t1i, t2r, t2i;
    BlockState() = default;
    explicit BlockState(const double* b) { take(b); }
    __attribute__((always_inline)) void take(const double* b)
    {
        load<W>(mu, b + fMu * W), load<W>(p, b + fPi * W), load<W>(p0, b + fPi0 * W);
        load<W>(s1r, b + fS1r * W), load<W>(s1i, b + fS1i * W), load<W>(s2r, b + fS2r * W);
        load<W>(s2i, b + fS2i * W);
        if constexpr (Pair) {
            load<W>(t1r, b + fS1br * W), load<W>(t1i, b + fS1bi * W), load<W>(t2r, b + fS2br * W);
            load<W>(t2i, b + fS2bi * W);
        }
    }
    void put(double* b) const
    {
        store<W>(b + fPi * W, p), store<W>(b + fPi0 * W, p0);
        store<W>(b + fS1r * W, s1r), store<W>(b + fS1i * W, s1i), store<W>(b + fS2r * W, s2r);
        store<W>(b + fS2i * W, s2i);
        if constexpr (Pair) {
            store<W>(b + fS1br * W, t1r), store<W>(b + fS1bi * W, t1i), store<W>(b + fS2br * W, t2r);
            store<W>(b + fS2bi * W, t2i);
        }
    }
    __attribute__((always_inline)) void step(const OrderLanes<W>& o, bool oddOrder)
    {
        const V mp = mu * p;
        const V tau = o.vn * mp - o.vn1 * p0;
        const V u = p + tau, w = p - tau;
        s1r = s1r + o.sr * u, s1i = s1i + o.si * u;
        s2r = s2r + o.dr * w, s2i = s2i + o.di * w;
        if constexpr (Pair) {
            if (oddOrder) {
                t1r = t1r + o.sr * w, t1i = t1i + o.si * w;
                t2r = t2r + o.dr * u, t2i = t2i + o.di * u;
            } else {
                t1r = t1r - o.sr * w, t1i = t1i - o.si * w;
                t2r = t2r - o.dr * u, t2i = t2i - o.di * u;
            }
        }
        const V next = o.c1 * mp - o.c2 * p0;
        p0 = p;
        p = next;
    }
};

// A run of orders over nBlocks blocks, t[0] of odd order.
template <int W, bool Pair>
__attribute__((always_inline)) inline void orderRun(double* __restrict d, int nBlocks, const OrderTerms* t, int count)
{
    constexpr int F = Pair ? kPairFields : kSingleFields;
    if (nBlocks <= 2) {
        // Few blocks: each held in registers through the run; visiting the blocks order by
        // order would wait on the stores of the order before.
        for (int k = 0; k < nBlocks; ++k) {
            double* b = d + std::size_t(k) * F * W;
            BlockState<W, Pair> st(b);
            for (int i = 0; i < count; ++i) st.step(OrderLanes<W>(t[i]), !(i & 1));
            st.put(b);
        }
        return;
    }
    int i = 0;
    if constexpr (Pair) {  // eleven fields: two orders at a visit would spill the registers
        for (; i + 1 < count; i += 2) {
            orderBlocks<W, Pair, true>(d, nBlocks, t[i]);
            orderBlocks<W, Pair, false>(d, nBlocks, t[i + 1]);
        }
    }
    // Two orders at a visit of a block: its fields are loaded and stored once per two orders.
    for (; i + 1 < count; i += 2) {
        const OrderLanes<W> odd(t[i]), even(t[i + 1]);
        for (int k = 0; k < nBlocks; ++k) {
            double* b = d + std::size_t(k) * F * W;
            BlockState<W, Pair> st(b);
            st.step(odd, true);
            st.step(even, false);
            st.put(b);
        }
    }
    if (i < count) orderBlocks<W, Pair, true>(d, nBlocks, t[i]);
}

// A run of orders over the paired blocks. Each order of the plain visit loads and stores every
// block's eleven fields, which over a full grid (a hundred blocks and more) no longer stay in the
// first-level cache: the blocks are visited a tile at a time, a tile through the whole run. A
// unit with 32 vector registers (Held) instead holds two blocks in registers through the run,
// stepped together so that their recurrences overlap, and loads and stores nothing between the
// orders. Every block sees the same operations in the same order either way.
constexpr int kPairTile = 32;

// G blocks at a time held in registers through the run.
template <int W, bool Pair, int G>
__attribute__((always_inline)) inline void heldRun(double* __restrict d, int nBlocks, const OrderTerms* t, int count)
{
    constexpr int F = Pair ? kPairFields : kSingleFields;
    int k = 0;
    for (; k + G <= nBlocks; k += G) {
        double* b = d + std::size_t(k) * F * W;
        BlockState<W, Pair> s[G];
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) s[g].take(b + g * F * W);
        for (int i = 0; i < count; ++i) {
            const OrderLanes<W> o(t[i]);
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) s[g].step(o, !(i & 1));
        }
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) s[g].put(b + g * F * W);
    }
    // The blocks left over each on its own (a lone block's recurrence is then the longest wait).
    if (k < nBlocks) orderRun<W, Pair>(d + std::size_t(k) * F * W, nBlocks - k, t, count);
}

template <int W, bool Held>
__attribute__((always_inline)) inline void pairRun(double* __restrict d, int nBlocks, const OrderTerms* t, int count)
{
    if constexpr (Held) {
        heldRun<W, true, 2>(d, nBlocks, t, count);
    } else {
        for (int k = 0; k < nBlocks; k += kPairTile)
            orderRun<W, true>(d + std::size_t(k) * kPairFields * W, std::min(kPairTile, nBlocks - k), t, count);
    }
}

// A run of orders over the single blocks (a range with no mirror in it, the sky window's and the
// rainbow's). A single block's recurrence is its only chain, mul, mul, subtract an order, and two
// orders at a visit leave the unit waiting on it; with 32 vector registers three blocks (seven
// fields each) are held and stepped together instead, so that three chains overlap.
template <int W, bool Held>
__attribute__((always_inline)) inline void singleRun(double* __restrict d, int nBlocks, const OrderTerms* t, int count)
{
    if constexpr (Held) heldRun<W, false, 3>(d, nBlocks, t, count);
    else orderRun<W, false>(d, nBlocks, t, count);
}

// One paired and one single block (the three angles of the efficiency graphs), both held in
// registers through the run and stepped together, so that their recurrences overlap.
template <int W>
__attribute__((always_inline)) inline void pairAndSingleRun(double* __restrict pair, double* __restrict single,
                                                            const OrderTerms* t, int count)
{
    BlockState<W, true> a(pair);
    BlockState<W, false> b(single);
    for (int i = 0; i < count; ++i) {
        const OrderLanes<W> o(t[i]);
        a.step(o, !(i & 1));
        b.step(o, true);
    }
    a.put(pair);
    b.put(single);
}

typedef void (*OrderFn)(double* __restrict, int, const OrderTerms&);
typedef void (*RunFn)(double* __restrict, int, const OrderTerms*, int);
typedef void (*BothFn)(double* __restrict, double* __restrict, const OrderTerms*, int);

struct AngleKernel {
    MieAngleKernel kind;
    const char* name;
    int lanes;
    OrderFn pairOdd, pairEven, single;
    RunFn pairRun, singleRun;
    BothFn pairAndSingle;
};

#define ORVALIS_ANGLE_KERNEL(TARGET, W, HELD, SUFFIX)                                                             \
    TARGET void pairOdd##SUFFIX(double* __restrict d, int n, const OrderTerms& t)                                 \
    {                                                                                                             \
        orderBlocks<W, true, true>(d, n, t);                                                                      \
    }                                                                                                             \
    TARGET void pairEven##SUFFIX(double* __restrict d, int n, const OrderTerms& t)                                \
    {                                                                                                             \
        orderBlocks<W, true, false>(d, n, t);                                                                     \
    }                                                                                                             \
    TARGET void single##SUFFIX(double* __restrict d, int n, const OrderTerms& t)                                  \
    {                                                                                                             \
        orderBlocks<W, false, true>(d, n, t);                                                                     \
    }                                                                                                             \
    TARGET void pairRun##SUFFIX(double* __restrict d, int n, const OrderTerms* t, int count)                      \
    {                                                                                                             \
        pairRun<W, HELD>(d, n, t, count);                                                                         \
    }                                                                                                             \
    TARGET void singleRun##SUFFIX(double* __restrict d, int n, const OrderTerms* t, int count)                    \
    {                                                                                                             \
        singleRun<W, HELD>(d, n, t, count);                                                                       \
    }                                                                                                             \
    TARGET void pairAndSingle##SUFFIX(double* __restrict p, double* __restrict s, const OrderTerms* t, int count) \
    {                                                                                                             \
        pairAndSingleRun<W>(p, s, t, count);                                                                      \
    }

// Two lanes: the packed arithmetic every x86-64 has.
ORVALIS_ANGLE_KERNEL(, 2, false, Sse2)
#if defined(__x86_64__) && defined(__GNUC__)
#define ORVALIS_ANGLE_KERNELS_X86 1
ORVALIS_ANGLE_KERNEL(__attribute__((target("avx2"))), 4, false, Avx2)
ORVALIS_ANGLE_KERNEL(__attribute__((target("avx512f,avx512dq,avx512vl,avx2"))), 8, true, Avx512)
#endif

const AngleKernel kSse2{MieAngleKernel::Sse2, "SSE2",           2, pairOddSse2, pairEvenSse2, singleSse2, pairRunSse2,
                        singleRunSse2,        pairAndSingleSse2};
#ifdef ORVALIS_ANGLE_KERNELS_X86
const AngleKernel kAvx2{MieAngleKernel::Avx2, "AVX2",           4, pairOddAvx2, pairEvenAvx2, singleAvx2, pairRunAvx2,
                        singleRunAvx2,        pairAndSingleAvx2};
const AngleKernel kAvx512{MieAngleKernel::Avx512, "AVX-512",       8,
                          pairOddAvx512,          pairEvenAvx512,  singleAvx512,
                          pairRunAvx512,          singleRunAvx512, pairAndSingleAvx512};
#endif

const AngleKernel* kernelOf(MieAngleKernel k)
{
    switch (k) {
        case MieAngleKernel::Sse2: return &kSse2;
#ifdef ORVALIS_ANGLE_KERNELS_X86
        case MieAngleKernel::Avx2: __builtin_cpu_init(); return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr;
        case MieAngleKernel::Avx512:
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx2")
                       ? &kAvx512
                       : nullptr;
#endif
        default: return nullptr;
    }
}

const AngleKernel* widestKernel()
{
    for (MieAngleKernel k : {MieAngleKernel::Avx512, MieAngleKernel::Avx2})
        if (const AngleKernel* a = kernelOf(k)) return a;
    return &kSse2;
}

std::atomic<const AngleKernel*>& currentKernel()
{
    static std::atomic<const AngleKernel*> k{widestKernel()};
    return k;
}

double* alignedBlocks(std::vector<double>& store, std::size_t doubles)
{
    store.assign(doubles + kMaxLanes, 0.0);
    const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(store.data());
    const std::uintptr_t pad = (64 - p % 64) % 64;
    return store.data() + pad / sizeof(double);
}

// Base i of a block array of W lanes and F fields: its field f.
inline std::size_t at(std::size_t i, int F, int W, int f) { return (i / W) * F * W + f * W + i % W; }

}  // namespace

bool UseMieAngleKernel(MieAngleKernel k)
{
    const AngleKernel* a = k == MieAngleKernel::Widest ? widestKernel() : kernelOf(k);
    if (!a) return false;
    currentKernel().store(a, std::memory_order_relaxed);
    return true;
}

MieAngleKernel CurrentMieAngleKernel() { return currentKernel().load(std::memory_order_relaxed)->kind; }

const char* MieAngleKernelName() { return currentKernel().load(std::memory_order_relaxed)->name; }

void MieAngleSums::setUp(int lo, int hi, int NANG, double AngleStep)
{
    const AngleKernel* k = currentKernel().load(std::memory_order_relaxed);
    kernel_ = k;
    const int W = lanes_ = k->lanes;
    pairFront_.clear();
    pairBack_.clear();
    singleIndex_.clear();
    pairMu_.clear();
    singleMu_.clear();
    // Indices beyond 180 degrees (convergence-sized arrays only), indices
    // whose mirror is not asked for and every index of a grid that is not
    // symmetric get a base of their own, which carries no mirrored sums.
    auto addBase = [&](int angleIndex, int front, int back) {
        if (front && back) {
            pairMu_.push_back(std::cos((angleIndex - 1) * AngleStep));
            pairFront_.push_back(front);
            pairBack_.push_back(back);
        } else {
            const int j = front ? front : back;
            singleMu_.push_back(std::cos((j - 1) * AngleStep));
            singleIndex_.push_back(j);
        }
    };
    const bool symmetric = std::fabs(AngleStep * (NANG - 1) - kPi / 2) <= 1e-12;
    if (lo > hi) {
        // nothing to sum
    } else if (!symmetric) {
        for (int j = lo; j <= hi; ++j) addBase(j, j, 0);
    } else {
        // Front keys fLo..fHi and mirrored keys bLo..bHi, all within 1..NANG.
        const int fLo = lo, fHi = std::min(hi, NANG);
        int bLo = 1, bHi = 0;
        const int j1 = std::max(lo, NANG + 1), j2 = std::min(hi, 2 * NANG - 1);
        if (j1 <= j2) {
            bLo = 2 * NANG - j2;
            bHi = 2 * NANG - j1;
        }
        for (int k = std::min(fLo, bLo); k <= std::max(fHi, bHi); ++k) {
            const int front = (k >= fLo && k <= fHi) ? k : 0;
            const int back = (k >= bLo && k <= bHi) ? 2 * NANG - k : 0;
            if (front || back) addBase(k, front, back);
        }
        for (int j = std::max(lo, 2 * NANG); j <= hi; ++j) addBase(j, j, 0);
    }
    // Lanes the last paired block leaves idle take single bases (their mirrored sums are
    // formed and never read): the few angles of an efficiency graph then fill one block.
    if (!pairMu_.empty()) {
        while (pairMu_.size() % W != 0 && !singleMu_.empty()) {
            pairMu_.push_back(singleMu_.back());
            pairFront_.push_back(singleIndex_.back());
            pairBack_.push_back(0);
            singleMu_.pop_back();
            singleIndex_.pop_back();
        }
    }
    auto fill = [W](std::vector<double>& store, const std::vector<double>& mu, int F, int& nBlocks) {
        nBlocks = static_cast<int>((mu.size() + W - 1) / W);
        double* d = alignedBlocks(store, std::size_t(nBlocks) * F * W);
        for (std::size_t i = 0; i < mu.size(); ++i) d[at(i, F, W, fMu)] = mu[i];
        for (std::size_t i = 0; i < std::size_t(nBlocks) * W; ++i) d[at(i, F, W, fPi)] = 1.0;
        return d;
    };
    pairs_ = fill(pairStore_, pairMu_, kPairFields, pairBlocks_);
    singles_ = fill(singleStore_, singleMu_, kSingleFields, singleBlocks_);
}

void MieAngleSums::addOrder(int n, double far, double fai, double fbr, double fbi)
{
    const AngleKernel& k = *static_cast<const AngleKernel*>(kernel_);
    const double en = n;
    // The factors (2n + 1) / n and (n + 1) / n of the pi_n recurrence are
    // divided exactly (an error in them grows along the recurrence), once per
    // object for every order met so far.
    const std::size_t need = 2 * (static_cast<std::size_t>(n) + 1);
    if (factors_.size() < need) growFactors(need);
    const double* c = factors_.data() + 2 * static_cast<std::size_t>(n);
    const OrderTerms t = TermsOf(en, c, far, fai, fbr, fbi);
    if (pairBlocks_ > 0) (n & 1 ? k.pairOdd : k.pairEven)(pairs_, pairBlocks_, t);
    if (singleBlocks_ > 0) k.single(singles_, singleBlocks_, t);
}

void MieAngleSums::addOrders(int n0, int count, const double* terms)
{
    if (count <= 0) return;
    if (!(n0 & 1)) {
        addOrder(n0, terms[0], terms[1], terms[2], terms[3]);
        ++n0, --count, terms += 4;
    }
    const std::size_t need = 2 * (static_cast<std::size_t>(n0) + count + 1);
    if (factors_.size() < need) growFactors(need);
    const AngleKernel& k = *static_cast<const AngleKernel*>(kernel_);
    OrderTerms t[kOrderRun];
    while (count > 0) {
        const int m = std::min(count, kOrderRun);
        for (int i = 0; i < m; ++i) {
            const double en = n0 + i;
            const double* c = factors_.data() + 2 * static_cast<std::size_t>(n0 + i);
            const double* f = terms + 4 * i;
            t[i] = TermsOf(en, c, f[0], f[1], f[2], f[3]);
        }
        if (pairBlocks_ == 1 && singleBlocks_ == 1) {
            k.pairAndSingle(pairs_, singles_, t, m);
        } else {
            if (pairBlocks_ > 0) k.pairRun(pairs_, pairBlocks_, t, m);
            if (singleBlocks_ > 0) k.singleRun(singles_, singleBlocks_, t, m);
        }
        n0 += m, count -= m, terms += 4 * m;
    }
}

void MieAngleSums::growFactors(std::size_t need)
{
    std::size_t k = factors_.size() / 2;
    factors_.resize(std::max(need, 2 * factors_.size()));
    for (; 2 * k < factors_.size(); ++k) {
        const double en = static_cast<double>(k);
        factors_[2 * k] = (2.0 * en + 1.0) / en;
        factors_[2 * k + 1] = (en + 1.0) / en;
    }
}

int MieAngleSums::locate(int j) const
{
    for (std::size_t i = 0; i < pairFront_.size(); ++i) {
        if (pairFront_[i] == j) return int(4 * i);
        if (pairBack_[i] == j && j > 0) return int(4 * i + 1);
    }
    for (std::size_t i = 0; i < singleIndex_.size(); ++i)
        if (singleIndex_[i] == j) return int(4 * i + 2);
    return -1;
}

void MieAngleSums::sumsAt(int place, ComplexPair& s1, ComplexPair& s2) const
{
    const std::size_t i = std::size_t(place) / 4;
    const bool single = place & 2, back = place & 1;
    const double* d = single ? singles_ : pairs_;
    const int F = single ? kSingleFields : kPairFields, W = lanes_;
    const int o = back ? fS1br - fS1r : 0;
    // S1 and S2 from their sum and difference (halving is exact).
    const ComplexPair sum = {d[at(i, F, W, fS1r + o)], d[at(i, F, W, fS1i + o)]};
    const ComplexPair diff = {d[at(i, F, W, fS2r + o)], d[at(i, F, W, fS2i + o)]};
    s1 = {0.5 * (sum[0] + diff[0]), 0.5 * (sum[1] + diff[1])};
    s2 = {0.5 * (sum[0] - diff[0]), 0.5 * (sum[1] - diff[1])};
}

void MieAngleSums::scatter(AmplitudeArray& S1, AmplitudeArray& S2) const
{
    for (std::size_t i = 0; i < pairFront_.size(); ++i) {
        sumsAt(int(4 * i), S1[pairFront_[i]], S2[pairFront_[i]]);
        if (pairBack_[i] > 0) sumsAt(int(4 * i + 1), S1[pairBack_[i]], S2[pairBack_[i]]);
    }
    for (std::size_t i = 0; i < singleIndex_.size(); ++i)
        sumsAt(int(4 * i + 2), S1[singleIndex_[i]], S2[singleIndex_[i]]);
}

}  // namespace numerics
