# Reference values of the linear relation's tests, from the definitions of
# weighted statistics (variances over the total count), independent of the
# program's order of summing. Run once; its output is copied into
# criteria_test.cpp.
from math import sqrt

def stats(xs, ys, n):  # n[i][j]: count of (x_i, y_j)
    pairs = [(xs[i], ys[j], n[i][j]) for i in range(len(xs)) for j in range(len(ys))]
    N = sum(w for _, _, w in pairs)
    mx = sum(x * w for x, _, w in pairs) / N
    my = sum(y * w for _, y, w in pairs) / N
    vx = sum((x - mx) ** 2 * w for x, _, w in pairs) / N
    vy = sum((y - my) ** 2 * w for _, y, w in pairs) / N
    cov = sum((x - mx) * (y - my) * w for x, y, w in pairs) / N
    # E[y | x_i] weighted by n_i., E[x | y_j] weighted by n_.j
    ev_y = rv_y = 0.0
    for i, x in enumerate(xs):
        ni = sum(n[i])
        if ni:
            m = sum(ys[j] * n[i][j] for j in range(len(ys))) / ni
            v = sum((ys[j] - m) ** 2 * n[i][j] for j in range(len(ys))) / ni
            ev_y += (m - my) ** 2 * ni
            rv_y += v * ni
    ev_x = rv_x = 0.0
    for j, y in enumerate(ys):
        nj = sum(n[i][j] for i in range(len(xs)))
        if nj:
            m = sum(xs[i] * n[i][j] for i in range(len(xs))) / nj
            v = sum((xs[i] - m) ** 2 * n[i][j] for i in range(len(xs))) / nj
            ev_x += (m - mx) ** 2 * nj
            rv_x += v * nj
    ev_x, rv_x, ev_y, rv_y = ev_x / N, rv_x / N, ev_y / N, rv_y / N
    a = cov / vx if vx else 0.0
    a2 = cov / vy if vy else 0.0
    r = cov / sqrt(vx * vy) if vx * vy else 0.0
    eta_yx = sqrt(ev_x / vx) if vx else 0.0
    eta_xy = sqrt(ev_y / vy) if vy else 0.0
    return [N, mx, my, vx, vy, ev_x, ev_y, rv_x, rv_y, cov, a, my - a * mx, a2, mx - a2 * my, r, eta_yx, eta_xy]

cases = {
    "two by two": ([1, 3], [2, 5], [[3, 1], [2, 4]]),
    "linear": ([1, 2, 3], [10, 20, 30], [[2, 0, 0], [0, 3, 0], [0, 0, 5]]),
    "x equal": ([4, 4], [1, 2], [[1, 2], [3, 1]]),
    "zero row": ([1, 2, 3], [0, 1], [[2, 1], [0, 0], [1, 3]]),
}
for name, (xs, ys, n) in cases.items():
    print(name, ", ".join(repr(v) for v in stats(xs, ys, n)))
