#!/usr/bin/env python3
"""Expected values of the engine's kernel tests, worked out by hand.

Each formula is written out again here, step by step, without calling the
program. Where the engine works in single precision every operation is
rounded to binary32 (`f`), in the order the formula is written; where it works
in double the Python float is used as it stands. A sum, difference, product
or quotient of two binary32 values computed in binary64 and then rounded to
binary32 is exactly the binary32 operation, so `f(a * b)` is a single-precision
multiply.

Run: python3 tests/simulation/contas_a_mao.py
It prints the values that TesteEquacoesIDF.cpp and TesteNucleosEmCincoMinutos.cpp hold.
"""

import math
import struct


def f(x):
    """Round to binary32."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def literal(x):
    """Shortest decimal that reads back as the same binary32, as a C++ float literal."""
    for casas in range(1, 12):
        texto = "%.*g" % (casas, x)
        if f(float(texto)) == x:
            break
    if "e+" in texto:
        texto = repr(float(texto))
    if "e" not in texto and "." not in texto:
        texto += ".0"
    return texto + "f"


def lista(v):
    return "{" + ", ".join(literal(x) for x in v) + "}"


DT = f(5.0 / 60.0)  # 5 min in hours, as a single

# K, m, b, n of set 1 (type 1, and type 2 up to 60 min) and set 2 (type 2 above 60 min).
TIPO2 = ((18.0, 0.16, 10.0, 0.82), (31.5, 0.16, 20.0, 0.92))
TIPO1 = TIPO2[0]


# --- IDF equations -------------------------------------------------------------

def gumbel(T):
    return math.log(math.log(T / (T - 1.0)))


def intensidade_para_altura(i, t):
    # The intensity is kept as a single; the depth is the single product i × t.
    return f(f(i) * t)


def idf_tipo1(c, t, T):  # K, m, b, n
    K, m, b, n = (f(x) for x in c)
    return intensidade_para_altura(K * T ** m / (t + b) ** n, t)


def idf_tipo3(A, classe, t, T):  # A1..A10 of the range, A5..A7 of the class
    A1, A2, A3, A4, _, _, _, A8, A9, A10 = (f(x) for x in A)
    A5, A6, A7 = (f(x) for x in classe)
    Y = gumbel(T)
    i = A1 * (t + A2) ** A3 + (t + A4) ** A5 * (A6 + A7 * Y) + A8 * (t + A9) ** A10 * math.log(T - 0.5)
    return intensidade_para_altura(i, t)


def interpola_pfafstetter(duracoes, valores, t):
    i = 1
    while i < len(duracoes) and duracoes[i] < t:
        i += 1
    if len(duracoes) == 4 and t > 60:
        return valores[3]
    dv = f(valores[i] - valores[i - 1])
    return f(valores[i - 1] + f(f(dv * (t - duracoes[i - 1])) / (duracoes[i] - duracoes[i - 1])))


ALFA_D = [5, 15, 30, 60, 120, 240, 480, 840, 1440, 2880, 4320, 5760, 8640]
ALFA = [f(x) for x in [0.108, 0.122, 0.138, 0.156, 0.166, 0.174, 0.176, 0.174, 0.170, 0.166, 0.160, 0.156, 0.152]]


def idf_tipo4(a, b, c, beta, t, T):
    a, b, c = f(a), f(b), f(c)
    tm = round(t)  # half to even
    alfa = max(0.0, interpola_pfafstetter(ALFA_D, ALFA, tm))
    bet = interpola_pfafstetter([5, 15, 30, 60], [f(x) for x in beta], tm)
    th = t / 60.0
    return f(T ** (alfa + bet / T ** 0.25) * (a * th + b * (math.log(1.0 + c * th) / math.log(10.0))))


def idf_tipo5(a, b, c, d, t, T):
    a, b, c, d = f(a), f(b), f(c), f(d)
    th = t / 60.0 - 0.1
    return f(a * th ** b + 0.77969 * c * th ** d * (-gumbel(T) - 0.57722))


def idf_tipo7(a, b, c, d, e, ff, g, h, t, T):
    a, b, c, d, e, ff, g, h = (f(x) for x in (a, b, c, d, e, ff, g, h))
    return intensidade_para_altura(a * (t + b) ** c + d * (t + e) ** ff * (g + h * gumbel(T)), t)


def idf_tipo8(A, B, C, D, E, F, t, T):
    A, B, C, D, E, F = (f(x) for x in (A, B, C, D, E, F))
    return intensidade_para_altura(A / (t + B) ** C - D / (t + E) ** F * (0.45004 + 0.7797 * gumbel(T)), t)


def idf_tipo9(a, b, c, CV, P1, t, T):
    a, b, c, CV, P1 = (f(x) for x in (a, b, c, CV, P1))
    return f(a * (t + b) ** c * 1.14 * P1 * (1.0 - CV * (0.45004 + 0.7797 * gumbel(T))))


def idf_tipo10(a, b, c, d, e, t, T):
    a, b, c, d, e = (f(x) for x in (a, b, c, d, e))
    return f(a * (t + b) ** c * (d + e * gumbel(T)))


def tabela_idf():
    print("// TesteEquacoesIDF.cpp: one depth per equation type")
    linhas = [
        ("1 t 30 T 25", idf_tipo1(TIPO2[0], 30.0, 25)),
        ("2 t 60 T 10 set 1", idf_tipo1(TIPO2[0], 60.0, 10)),
        ("2 t 60.5 T 10 set 2", idf_tipo1(TIPO2[1], 60.5, 10)),
        ("3 t 120 T 25 range 2 class 2",
         idf_tipo3((40.0, 20.0, -0.9, 10.0, 0, 0, 0, 0.5, 15.0, -0.7), (-0.8, -2.0, -4.0), 120.0, 25)),
        ("4 t 45 T 10", idf_tipo4(0.4, 25.0, 20.0, (-0.04, 0.0, 0.04, 0.08), 45.0, 10)),
        ("4 t 29.6 T 10", idf_tipo4(0.4, 25.0, 20.0, (-0.04, 0.0, 0.04, 0.08), f(29.6), 10)),
        ("5 t 120 T 50 class 3", idf_tipo5(30.0, 0.25, 12.0, 0.3, 120.0, 50)),
        ("7 t 180 T 100 range 2", idf_tipo7(6.0, 20.0, -0.75, 1.2, 15.0, -0.65, -0.45, -0.95, 180.0, 100)),
        ("8 t 20 T 10", idf_tipo8(40.0, 20.0, 0.9, 10.0, 20.0, 0.9, 20.0, 10)),
        ("9 t 60 T 25", idf_tipo9(0.3, 10.0, 0.25, 0.35, 80.0, 60.0, 25)),
        ("10 t 15 T 5", idf_tipo10(10.0, 15.0, 0.25, 1.0, -0.5, 15.0, 5)),
    ]
    for nome, valor in linhas:
        print("  %-32s %s" % (nome, literal(valor)))


# --- Design storms --------------------------------------------------------------

X_HUFF = [round(k / 49.0, 9) for k in range(50)] + [20.0]
F_HUFF = [0, 0.002867041, 0.005973002, 0.009317883, 0.012901684, 0.016843866, 0.021144427, 0.025803369,
          0.030940151, 0.036674232, 0.043005615, 0.050173217, 0.05817704, 0.067256003, 0.077529566,
          0.08935611, 0.103094015, 0.11910166, 0.138095807, 0.161032135, 0.189105244, 0.224107036,
          0.269024011, 0.328634572, 0.41118146, 0.532791781, 0.632182535, 0.701947199, 0.753434476,
          0.79297575, 0.82427428, 0.849599809, 0.870385856, 0.887827022, 0.902640067, 0.915422291,
          0.926412615, 0.936088878, 0.944570541, 0.952096524, 0.958786286, 0.964878748, 0.97037391,
          0.975271772, 0.979811253, 0.983872895, 0.987576156, 0.991040497, 0.994265918, 1, 1]


def num_passos(D, dt):
    n = 1
    while f(n * dt) < D:
        n += 1
    return n


def fracao_huff(x):
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    k = 0
    while f(X_HUFF[k]) < x:
        k += 1
    if f(X_HUFF[k]) == x:
        return f(F_HUFF[k])
    return f(F_HUFF[k - 1] + (x - X_HUFF[k - 1]) * (F_HUFF[k] - F_HUFF[k - 1]) / (X_HUFF[k] - X_HUFF[k - 1]))


def huff_tipo1(D, dt, T):
    t = f(D * 60)
    n = num_passos(D, dt)
    P = idf_tipo1(TIPO1, t, T)
    chuva = []
    for k in range(1, n + 1):
        x1 = f(f(f(dt * 60) * k) / t)
        x0 = f(f(f(dt * 60) * (k - 1)) / t)
        chuva.append(f(f(fracao_huff(x1) - fracao_huff(x0)) * P))
    return chuva


def posicoes(n):
    p = n // 2 if n % 2 == 0 else (n + 1) // 2
    saida = []
    for k in range(1, n + 1):
        saida.append(p)
        p += k if k % 2 == 1 else -k
    return saida


def blocos_tipo2(D, dt, T):
    n = num_passos(D, dt)
    P = [0.0]
    for k in range(1, n + 1):
        tk = f(f(k * dt) * 60)
        P.append(idf_tipo1(TIPO2[0] if tk <= 60 else TIPO2[1], tk, T))
    chuva = [0.0] * n
    for k, p in zip(range(1, n + 1), posicoes(n)):
        chuva[p - 1] = f(P[k] - P[k - 1])
    return chuva


# --- Point table of rain resampled to the step ------------------------------------

def reamostra(x, y, dt):
    n = len(y)
    cx = [0.0] + list(x) + [f(x[-1] + dt)]
    cy = [0.0]
    for v in y:
        cy.append(f(cy[-1] + v))
    cy.append(cy[-1])
    passos = num_passos(x[-1], dt)
    v = []
    k = 1
    for j in range(1, passos + 1):
        t = f(j * dt)
        while k <= n and cx[k] < t:
            k += 1
        r = f(cy[k - 1] + f(f(f(cy[k] - cy[k - 1]) * f(t - cx[k - 1])) / f(cx[k] - cx[k - 1])))
        v.append(max(r, 0.0))
    for j in range(len(v) - 1, 0, -1):
        v[j] = f(v[j] - v[j - 1])
    return v


# --- SCS excess rain and equivalent curve number ---------------------------------------

def retencao(cn):
    return f((1000.0 / cn - 10.0) * 25.4)


def excesso_scs(chuva, cn, aimp, adir):
    if aimp >= 100:
        fp, fd, e = 0.0, 1.0, 1.0
    else:
        fp = f(1.0 - f(aimp / 100.0))
        fd = f(adir / 100.0)
        e = f(f(1.0 - f(adir / 100.0)) / f(1.0 - f(aimp / 100.0)))
    S = retencao(cn)
    acumulado = []
    Pa = 0.0
    for p in chuva:
        Pa = f(Pa + f(e * p))
        if Pa - 0.2 * S > 0:  # the one test made in double
            perda = f(Pa - f(f(0.2) * S))
            acumulado.append(f(f(perda * perda) / f(Pa + f(f(0.8) * S))))
        else:
            acumulado.append(0.0)
    excesso = list(acumulado)
    for j in range(len(chuva) - 1, -1, -1):
        if j > 0:
            excesso[j] = f(excesso[j] - excesso[j - 1])
        excesso[j] = f(f(fp * excesso[j]) + f(fd * chuva[j]))
    return excesso


def procura_retencao(P, Q, S):
    novo = S
    for _ in range(101):
        perda = P - 0.2 * S
        soma = P + 0.8 * S
        F = f(Q - perda ** 2 / soma)
        D = f((0.8 * perda ** 2 + 2 * soma * perda) / soma ** 2)
        novo = f(S - f(F / D))
        if abs(f(novo - S)) <= f(0.1):
            break
        S = novo
    return novo


def cn_equivalente(chuva, excesso, cn):
    P = Q = 0.0
    for p in chuva:
        P = f(P + p)
    for q in excesso:
        Q = f(Q + q)
    S0 = retencao(cn)
    S = procura_retencao(P, Q, S0)
    if S > S0:
        S = procura_retencao(P, Q, 0.0)
    return f(1000.0 / f(f(S / f(25.4)) + 10.0))


# --- SCS unit hydrograph -------------------------------------------------------------------

Q_SOBRE_QP = [0, 0.075, 0.28, 0.6, 0.89, 1, 0.92, 0.75, 0.56, 0.42, 0.32, 0.24, 0.18, 0.13, 0.098, 0.075,
              0.059, 0.043, 0.0316, 0.0248, 0.018, 0.0144, 0.0108, 0.008, 0.006, 0.004]


def tempo_pico(tc, dt, formula):
    if formula == 0:
        return f(f(2.0 / 3.0) * tc)
    return f(f(dt / 2) + f(f(0.6) * tc))


def curva_hu(area, tp):
    qp = f(f(f(area / 1e6) * f(0.208)) / tp)
    T = [f(tp * f(f(0.2) * k)) for k in range(26)]
    Q = [f(qp * f(r)) for r in Q_SOBRE_QP]
    return T, Q


def ordenadas_hu(area, tc, dt, formula):
    tp = tempo_pico(tc, dt, formula)
    T, Q = curva_hu(area, tp)
    U = []
    if formula != 0:
        L = 1
        while not f(L * dt) > T[25]:
            L += 1
        for m in range(1, L + 1):
            x = f(m * dt)
            i = 1
            while i <= 24 and T[i] < x:
                i += 1
            u = f(Q[i - 1] + f(f(f(Q[i] - Q[i - 1]) * f(x - T[i - 1])) / f(T[i] - T[i - 1])))
            U.append(max(u, 0.0))
        return U
    dT = f(tp / 5)
    C = [0.0]
    for k in range(1, 26):
        C.append(f(C[-1] + Q[k]))
    L = f(f(f(f(25 * dT) + dt) - dT) / dt)
    L = int(L) if L == math.floor(L) else int(math.floor(L)) + 1

    def cum(k):
        return C[25] if k >= 25 else C[int(k)]

    anterior = 0.0
    for m in range(1, L + 1):
        x = f(f(m * dt) / dT)
        lo = math.floor(x)
        hi = lo + 1
        cx = f(cum(lo) + f(f(f(cum(hi) - cum(lo)) * f(x - lo)) / (hi - lo)))
        U.append(f(f(f(cx - anterior) * dT) / dt))
        anterior = cx
    return U


def convolui(excesso, U):
    h = [0.0] * (len(excesso) + len(U) - 1)
    for k, e in enumerate(excesso):
        for m, u in enumerate(U):
            h[k + m] = f(h[k + m] + f(e * u))
    return h


# --- Muskingum --------------------------------------------------------------------------

def muskingum(entrada, comprimento, V, X, dt):
    K = f(f(comprimento / V) / 3600)
    if K == dt:
        n = 1
    else:
        razao = f(K / dt)
        n = int(math.floor(razao)) + (1 if razao > math.floor(razao) else 0)
    Kp = K if n == 1 else f(K / n)
    meio = f(dt / 2)
    D = f(f(f(1 - X) * Kp) + meio)
    C0 = f(f(meio - f(Kp * X)) / D)
    C1 = f(f(meio + f(Kp * X)) / D)
    C2 = f(f(f(f(1 - X) * Kp) - meio) / D)
    saida = list(entrada) + [0.0] * 20
    for _ in range(n):
        I = list(saida)
        saida[0] = f(C0 * I[0])
        for g in range(1, len(saida)):
            saida[g] = f(f(f(C0 * I[g]) + f(C1 * I[g - 1])) + f(C2 * saida[g - 1]))
    return (K, n, Kp, D, C0, C1, C2), saida


# --- Reservoirs ---------------------------------------------------------------------------

def interpola_tabela(X, Y, v, n):
    i = 2
    while i <= n - 1 and v > X[i - 1]:
        i += 1
    x0, x1, y0, y1 = X[i - 2], X[i - 1], Y[i - 2], Y[i - 1]
    assert x1 != x0, "the cases avoid equal neighbours"
    return f(y0 + f(f(f(y1 - y0) * f(v - x0)) / f(x1 - x0)))


def consulta(curva, v):
    nivel, valor = curva
    return max(0.0, interpola_tabela(nivel, valor, v, len(nivel)))


def meio_passo(q, dt, agrupado=False):
    # Q × dt × 1800 left to right; `agrupado` is Q × (dt × 1800), the order the engine must not use.
    return f(q * f(dt * 1800)) if agrupado else f(f(q * dt) * 1800)


def proximo_float(x, lado):
    # The next binary32 after x towards -inf (lado -1) or +inf (lado 1).
    bits = struct.unpack("<i", struct.pack("<f", x))[0]
    if x == 0:
        return struct.unpack("<f", struct.pack("<i", 1))[0] * lado
    bits += lado if x > 0 else -lado
    return struct.unpack("<f", struct.pack("<i", bits))[0]


def nivel_do_zero(curva, i):
    # Where segment i, extended, meets 0, moved by its last bits towards the side
    # where the segment is below 0 until the lookup gives 0 there.
    x, y = curva
    lado = -1 if y[i + 1] > y[i] else 1
    nivel = f(x[i] - f(f(y[i] * f(x[i + 1] - x[i])) / f(y[i + 1] - y[i])))
    for _ in range(16):
        if consulta(curva, nivel) <= 0:
            break
        nivel = proximo_float(nivel, lado)
    return nivel


def niveis(minimo, maximo, curvas):
    # 1000 equal intervals, and between them the levels where a curve bends:
    # its points, and where an end segment extended meets 0.
    passo = f(f(maximo - minimo) / 1000)
    iguais = [f(f(l * passo) + minimo) for l in range(1001)]
    dobras = []
    for x, y in curvas:
        dobras += x
        if y[1] != y[0] and (y[0] > 0) == (y[1] > y[0]):
            dobras.append(nivel_do_zero((x, y), 0))
        if y[-1] != y[-2] and (y[-1] > 0) == (y[-1] < y[-2]):
            dobras.append(nivel_do_zero((x, y), len(x) - 2))
    folga = f(passo / 100)
    dobras = [d for d in dobras if f(iguais[0] + folga) < d < f(iguais[-1] - folga)]
    return sorted(set(iguais) | set(dobras))


def indicacao(H, vazao, volume, dt, agrupado):
    return [f(meio_passo(consulta(vazao, h), dt, agrupado) + consulta(volume, h)) for h in H]


def nivel_sem_saida(vazao, minimo):
    # The highest level below which the outflow passes nothing.
    x, y = vazao
    nivel = minimo
    if y[0] <= 0:
        i = 0
        while i + 1 < len(y) and y[i + 1] <= 0:
            i += 1
        nivel = x[i]
    elif y[1] > y[0]:
        nivel = nivel_do_zero(vazao, 0)
    return max(nivel, minimo)


def volume_sem_saida(vazao, volume, minimo):
    return consulta(volume, nivel_sem_saida(vazao, minimo))


def nao_carrega(volume, saida, dt, agrupado):
    # The pool cannot carry half a step of its outflow: the step goes in halves.
    return volume > 0 and meio_passo(saida, dt, agrupado) > volume


class FimDaAgua:
    # After the inflow, the series stops once what the pool holds above its
    # volume at rest (the larger of the one it started with and the one below
    # its outlet) is within 0.1 % of the inflow's volume, and the outflow back
    # within 0.1 % of its rise.
    def __init__(self, entrada, dt, volume0, saida0, volume_sem_saida=0.0):
        self.vin = sum(q * dt * 3600.0 for q in entrada)
        self.repouso = max(volume0, volume_sem_saida)
        self.saida0 = saida0

    def saiu(self, volume, saida, saida_max):
        return (max(0.0, volume - self.repouso) <= 1e-3 * self.vin
                and saida - self.saida0 <= 1e-3 * (saida_max - self.saida0))


DIVISOES = 10


def vazao_no(entrada, j):
    return entrada[j - 1] if 1 <= j <= len(entrada) else 0.0


def consulta_dupla(curva, v):
    # The curve's lookup in double at a level in double.
    X, Y = curva
    n = len(X)
    i = 1
    while i < n - 1 and v > X[i]:
        i += 1
    x0, x1, y0, y1 = X[i - 1], X[i], Y[i - 1], Y[i]
    return max(0.0, y0 + (y1 - y0) * (v - x0) / (x1 - x0))


def inclinacao(curva, v):
    # The slope of the curve's lookup at a level: its segment's, 0 where the lookup is 0.
    X, Y = curva
    n = len(X)
    if n < 2 or consulta_dupla(curva, v) <= 0:
        return 0.0
    i = 1
    while i < n - 1 and v > X[i]:
        i += 1
    dx = X[i] - X[i - 1]
    return (Y[i] - Y[i - 1]) / dx if dx > 0 else 0.0


def constante_de_tempo(volume, vazao, v):
    # dV/dQ (s) at a level; infinite where the outflow does not grow with it.
    dq = inclinacao(vazao, v)
    return max(0.0, inclinacao(volume, v)) / dq if dq > 0 else math.inf


def interpola_dupla(X, Y, v):
    i = 1
    while i < len(X) - 1 and v > X[i]:
        i += 1
    x0, x1, y0, y1 = X[i - 1], X[i], Y[i - 1], Y[i]
    if x1 == x0:
        return y0 if v <= x0 else y1
    return y0 + (y1 - y0) * (v - x0) / (x1 - x0)


def reservatorio_inline(entrada, volume, descarga, nivel0, dt):
    # Level, volume and outflow carried in double on the working table's
    # single levels; the series stored in single. A step that starts or ends
    # with a pool that cannot carry half of it goes in halves; where none does,
    # each row holds the outflow at its time.
    H = niveis(min(volume[0][0], descarga[0][0]), max(volume[0][-1], descarga[0][-1]), [volume, descarga])
    SI = {}
    fundo = consulta_dupla(volume, max(0.0, H[0]))
    vss = consulta_dupla(volume, nivel_sem_saida(descarga, H[0]))

    def meio(d):
        return dt * 1800.0 / 2 ** d

    def no_nivel(h):
        return (h, consulta_dupla(volume, h), consulta_dupla(descarga, h))

    def nao_carrega_d(e, d):
        return e[1] - vss > 0 and e[2] * (dt / 2 ** d) * 1800.0 > e[1] - vss

    def simples(e, i0, i1, d):
        if d not in SI:
            SI[d] = [consulta_dupla(descarga, h) * meio(d) + consulta_dupla(volume, h) for h in H]
        s = (i0 + i1 - e[2]) * meio(d) + e[1]
        if s < SI[d][0]:
            q = (s - fundo) / meio(d)
            assert q >= 0, "the case never draws the pool below its lowest level"
            return (max(0.0, H[0]), fundo, q), False
        h = max(0.0, interpola_dupla(SI[d], H, s))
        q = consulta_dupla(descarga, h)
        return (h, max(0.0, s - q * meio(d)), q), False

    def passo(e, i0, i1, d):
        fim, _ = simples(e, i0, i1, d)
        if d < DIVISOES and (nao_carrega_d(e, d) or nao_carrega_d(fim, d)):
            m = (i0 + i1) / 2.0
            meio_fim, _ = passo(e, i0, m, d + 1)
            return passo(meio_fim, m, i1, d + 1)[0], True
        return fim, False

    e = no_nivel(nivel0)
    fim = FimDaAgua(entrada, dt, e[1], e[2], vss)
    nivel, vol, saida = [], [], []
    b = 0
    saida_max = e[2]
    while True:
        nivel.append(f(e[0]))
        vol.append(f(e[1]))
        saida.append(f(e[2]))
        saida_max = max(saida_max, e[2])
        if b >= len(entrada) + 20 and fim.saiu(e[1], e[2], saida_max):
            break
        e, dividido = passo(e, vazao_no(entrada, b), vazao_no(entrada, b + 1), 0)
        assert not dividido, "the case takes no step in parts"
        b += 1
    return nivel, vol, saida


def reservatorio_offline(entrada, volume, captacao, soleira, nivel0, dt):
    # The routing carries levels, volumes and flows in double; the rows keep singles.
    dt = float(dt)
    Hc = captacao[0][0]

    def interpola(X, Y, v):
        # InterpolaTabela's segment in double.
        n = len(X)
        i = 1
        while i < n - 1 and X[i] < v:
            i += 1
        x0, x1, y0, y1 = X[i - 1], X[i], Y[i - 1], Y[i]
        if x1 == x0:
            return y0 if v <= x0 else y1
        return y0 + (y1 - y0) * (v - x0) / (x1 - x0)

    def em(c, v):
        return max(0.0, interpola(c[0], c[1], v))

    def nivel_de(c, v):
        return max(0.0, interpola(c[1], c[0], v))

    def mp(q, h):
        return q * h * 1800.0

    H = niveis(min(captacao[0][0], soleira[0][0]), max(volume[0][-1], captacao[0][-1], soleira[0][-1]),
               [volume, captacao, soleira])
    VHc, QsHc = em(volume, Hc), em(soleira, Hc)
    # The river's flow at each level: the weir's, and the intake's from its crest up.
    HR, QR = [], []
    for h in H:
        qs = em(soleira, h)
        if h == Hc and em(captacao, Hc) > 0:
            HR.append(h)
            QR.append(qs)
        HR.append(h)
        QR.append(em(captacao, h) + qs if h >= Hc else qs)
    # The pool's levels from the crest up.
    HP = [Hc] + [h for h in H if h > Hc]
    VP = [em(volume, h) for h in HP]
    QP = [em(soleira, h) for h in HP]
    vss = volume_sem_saida(soleira, volume, H[0])

    # A state: joined, reservoir level, river level, volume, flow below, diverted flow.
    def desviada_do_rio(rio, q, cheio):
        if rio > Hc:
            return em(captacao, rio)
        if rio < Hc or cheio:
            return 0.0
        return min(em(captacao, Hc), max(0.0, q - QsHc))

    def separado(vol, nr, q):
        rio = max(0.0, interpola(QR, HR, q))
        desv = desviada_do_rio(rio, q, vol >= VHc)
        return [False, nr, rio, vol, q - desv, desv]

    def unido(nivel, vol):
        return [True, nivel, nivel, vol, em(soleira, nivel), 0.0]

    def nivel_do_poco(s, h):
        si = lambda l: mp(QP[l], h) + VP[l]
        lo, hi = 1, len(HP) - 1
        while lo < hi:
            meio = (lo + hi) // 2
            if si(meio) >= s:
                hi = meio
            else:
                lo = meio + 1
        s0, s1 = si(lo - 1), si(lo)
        return HP[lo - 1] + (HP[lo] - HP[lo - 1]) * (s - s0) / (s1 - s0)

    def peca_separada(e, i0, i1, h, livre):
        # Diverting until the reservoir meets the river (or, the river below
        # it, the crest): a piece, with its end state, length and water sent below.
        cheio = e[3] >= VHc

        def no_rio(q):
            rio = max(0.0, interpola(QR, HR, q))
            desv = desviada_do_rio(rio, q, cheio)
            return rio, desv, q - desv

        d0 = no_rio(i0)[1]

        def ate(t):
            rio, desv, jus = no_rio(i0 + (i1 - i0) * (t / h))
            vol, nr = e[3], e[1]
            if d0 > 0 or desv > 0:
                vol = vol + mp(d0 + desv, t)
                nr = nivel_de(volume, vol)
            return [False, nr, rio, vol, jus, desv]

        acima = lambda b: b[1] - max(b[2], Hc)
        fim, dur = ate(h), h
        if acima(fim) > 0 and livre:
            lo, hi = 0.0, h
            for _ in range(60):
                meio = (lo + hi) / 2
                if acima(ate(meio)) > 0:
                    hi = meio
                else:
                    lo = meio
            fim, dur = ate(lo), lo
            if fim[2] > Hc:
                fim = unido(fim[1], fim[3])
            else:
                fim = [False, Hc, fim[2], max(fim[3], VHc), fim[4] + fim[5], 0.0]
        elif acima(fim) > 0:
            teto = max(fim[2], Hc)
            fim[3] = max(e[3], em(volume, teto))
            fim[1] = nivel_de(volume, fim[3])
        q_fim = i0 + (i1 - i0) * (dur / h)
        return fim, dur, mp(i0 + q_fim, dur) - (fim[3] - e[3]), False

    def nao_carrega_poco(e, h):
        # It would fall below the weir's zero, or swing (a piece longer than twice its time constant).
        v = e[3] - vss
        return e[0] and ((v > 0 and mp(e[4], h) > v) or h * 1800.0 > constante_de_tempo(volume, soleira, e[1]))

    def peca_unida(e, i0, i1, h):
        s = mp(i0 + i1 - e[4], h) + e[3]
        if s > mp(QsHc, h) + VHc:
            fim = unido(nivel_do_poco(s, h), 0.0)
            fim[3] = s - mp(fim[4], h)
            return fim, h, mp(e[4] + fim[4], h), False

        # The pool falls to the crest: the time at which it holds the crest's volume.
        def falta(t):
            q = i0 + (i1 - i0) * (t / h)
            return mp(i0 + q - e[4] - QsHc, t) + e[3] - VHc

        lo, hi = 0.0, (h if falta(0.0) > 0 else 0.0)
        for _ in range(60):
            if not hi > 0:
                break
            meio = (lo + hi) / 2
            if falta(meio) > 0:
                lo = meio
            else:
                hi = meio
        q = i0 + (i1 - i0) * (hi / h)
        return separado(VHc, Hc, q), hi, mp(i0 + q, hi) + e[3] - VHc, False

    def poco_em_partes(e, i0, i1, h, d):
        t = peca_unida(e, i0, i1, h)
        if d >= DIVISOES or not (nao_carrega_poco(e, h) or nao_carrega_poco(t[0], h)):
            return t
        meio = (i0 + i1) / 2
        a = poco_em_partes(e, i0, meio, h / 2, d + 1)
        if a[1] < h / 2:
            return a[0], a[1], a[2], True
        b = poco_em_partes(a[0], meio, i1, h / 2, d + 1)
        return b[0], a[1] + b[1], a[2] + b[2], True

    def passo(inicio, i0, i1):
        e = list(inicio)
        if not e[0] and e[1] > Hc:
            e[0], e[2] = True, e[1]
        feito, q, saiu, simples, troca = 0.0, i0, 0.0, True, 0
        while True:
            h = dt - feito
            t = poco_em_partes(e, q, i1, h, 0) if e[0] else peca_separada(e, q, i1, h, troca < 16)
            saiu += t[2]
            simples = simples and not t[3] and t[1] >= h
            e = t[0]
            if t[1] >= h:
                break
            feito += t[1]
            q = i0 + (i1 - i0) * (feito / dt)
            troca += 1
        return e, saiu, simples, max(0.0, e[3] - VHc)

    # The rows: each hands the water that left in it (see Livro in the engine).
    seg = dt * 3600.0
    e = unido(nivel0, em(volume, nivel0)) if nivel0 > Hc else separado(em(volume, nivel0), nivel0, 0.0)
    pico = max([e[4]] + list(entrada))
    vin = sum(q * dt * 3600.0 for q in entrada)
    jus0, vol0 = e[4], e[3]
    livro = {"anterior": f(e[4]), "retido": 0.0, "primeira": True}
    linhas = []
    qmax = [0.0]

    def guarda(e, entregue, retido):
        nr, rio = e[1], e[2]
        desv = 0.0 if e[0] else e[5]
        if retido != 0 or entregue != f(e[4]):
            if not e[0]:
                desv -= entregue - e[4]
            nr = nivel_de(volume, e[3] + retido)
            rio = nr if e[0] else nivel_de(soleira, entregue)
        qmax[0] = max(qmax[0], entregue)
        return (f(nr), f(rio), f(e[3] + retido), entregue, f(desv), e[0])

    def registra(fim, saiu, simples, acima_crista):
        p = fim[4]
        primeira = livro["primeira"]
        livro["primeira"] = False
        r = {"mudou": False}
        if simples and livro["retido"] == 0:
            livro["anterior"] = r["vazao"] = f(p)
            r["retido"] = 0.0
            return r
        sobra = livro["retido"] + saiu - mp(livro["anterior"] + p, dt)
        falta_ = max(-2.0 * acima_crista, -p * seg)
        if sobra < falta_ and primeira:
            if p + sobra / seg < 0:
                sobra = saiu - mp(p, dt)
        elif sobra < falta_:
            menor = f(max(0.0, livro["anterior"] - (falta_ - sobra) / seg))
            d = livro["anterior"] - menor
            r["mudou"] = True
            r["vazao_anterior"] = livro["anterior"] = menor
            r["retido_anterior"] = livro["retido"] = livro["retido"] + mp(d, dt)
            sobra = livro["retido"] + saiu - mp(livro["anterior"] + p, dt)
        ultimos = 1e-7 * (abs(livro["anterior"]) + abs(p)) * seg + 1e-9 * abs(saiu)
        if abs(sobra) <= ultimos:
            sobra = 0.0
        r["vazao"] = f(min(max(p + sobra / seg, 0.0), pico))
        retido = 0.0 if sobra == 0 else sobra - mp(r["vazao"] - p, dt)
        if abs(retido) <= ultimos:
            retido = 0.0
        livro["retido"] = r["retido"] = retido
        livro["anterior"] = r["vazao"]
        return r

    def agua_saiu(e):
        retido = livro["retido"]
        if retido > 0 or (retido < 0 and e[4] > 0):
            return False
        if e[0] or e[1] > Hc:
            return max(0.0, e[3] - max(vol0, VHc, vss)) <= 1e-3 * vin and e[4] - jus0 <= 1e-3 * (qmax[0] - jus0)
        return not e[5] > 0

    linhas.append(guarda(e, f(e[4]), 0.0))
    partes = 0
    k = 0
    while True:
        if k >= len(entrada) and agua_saiu(e):
            break
        fim, saiu, simples, acima_crista = passo(e, vazao_no(entrada, k), vazao_no(entrada, k + 1))
        partes += not simples
        r = registra(fim, saiu, simples, acima_crista)
        if r["mudou"]:
            linhas[-1] = guarda(e, r["vazao_anterior"], r["retido_anterior"])
        e = fim
        linhas.append(guarda(e, r["vazao"], r["retido"]))
        k += 1
    nr, rio, vol, jus, _, juntos = (list(x) for x in zip(*linhas))
    return nr, vol, jus, sum(juntos), rio, partes


def curva(pontos):
    return [f(x) for x, _ in pontos], [f(y) for _, y in pontos]


def nucleos_cinco_minutos():
    print("// TesteNucleosEmCincoMinutos.cpp, dt = 5 min =", literal(DT), "h")
    print("Huff type 1, D 0.5 h, T 25:", lista(huff_tipo1(0.5, DT, 25)))
    print("Blocks type 2, D 1.25 h, T 10:", lista(blocos_tipo2(1.25, DT, 10)))
    x = [f(v) for v in (0.0, 10 / 60.0, 20 / 60.0, 30 / 60.0)]
    y = [f(v) for v in (0.0, 3.0, 5.0, 2.0)]
    print("Rain table every 10 min:", lista(reamostra(x[1:], y[1:], DT)))
    chuva = [f(v) for v in (2.0, 6.5, 14.0, 9.0, 4.0, 1.5)]
    excesso = excesso_scs(chuva, 75, 30, 10)
    print("SCS excess CN 75 Aimp 30 Adir 10:", lista(excesso))
    print("  equivalent CN:", literal(cn_equivalente(chuva, excesso, 75)))
    classico = excesso_scs(chuva, 75, 0, 0)
    print("SCS excess CN 75 pervious only:", lista(classico))
    U0 = ordenadas_hu(f(2.5e6), f(0.3), DT, 0)
    print("UH formula 0 Tc 0.3 A 2.5 km2: Tp", literal(tempo_pico(f(0.3), DT, 0)), "U", lista(U0))
    U1 = ordenadas_hu(f(2.5e6), f(0.3), DT, 1)
    print("UH formula 1 Tc 0.3 A 2.5 km2: Tp", literal(tempo_pico(f(0.3), DT, 1)), "U", lista(U1))
    print("Runoff of the excess through formula 0:", lista(convolui(excesso, U0)))
    coef, saida = muskingum([f(v) for v in (4.0, 11.0, 7.5, 2.0)], f(1500.0), f(1.2), f(0.25), DT)
    print("Muskingum 1500 m 1.2 m/s X 0.25: K n K' D C0 C1 C2", [literal(c) if isinstance(c, float) else c for c in coef])
    print("  routed:", lista(saida))

    volume = curva([(0, 0), (1, 500), (2, 1500), (3, 3000)])
    descarga = curva([(0, 0), (1, 1), (2, 4), (3, 9)])
    entrada = [f(v) for v in (2.0, 5.0, 3.0, 1.0)]
    nivel, vol, saida = reservatorio_inline(entrada, volume, descarga, f(0.3), DT)
    print("In-line outflow:", lista(saida))
    print("  levels:", lista(nivel))

    volume = curva([(0, 0), (1, 400), (2, 900), (3, 1500), (4, 2200)])
    captacao = curva([(1.2, 0), (2, 3), (3, 9), (4, 16)])
    soleira = curva([(0, 0), (1, 4), (2, 10), (3, 20), (4, 32)])
    entrada = [f(v) for v in (3.0, 8.0, 16.0, 22.0, 18.0, 12.0, 7.0, 4.0)]
    nr, vol, jus, juntos, rio, partes = reservatorio_offline(entrada, volume, captacao, soleira, f(0.5), DT)
    print("Off-line downstream flow:", lista(jus))
    print("  stored volume:", lista(vol))
    print("  reservoir level:", lista(nr))
    print("  river level:", lista(rio))
    print("  rows ending in the joined pool: %d, rows routed in pieces: %d" % (juntos, partes))

    # A flow whose half-step volume the two groupings round differently.
    for q in (1.0, 2.5, 3.7, 7.3, 12.9):
        q = f(q)
        print("  half-step volume of %s: %s, grouped %s" % (literal(q), literal(meio_passo(q, DT)),
                                                           literal(meio_passo(q, DT, agrupado=True))))


if __name__ == "__main__":
    tabela_idf()
    nucleos_cinco_minutos()
