#!/usr/bin/env python3
"""Reference values of the class fixtures, computed apart from the program in
exact rational arithmetic by the textbook definitions: the least-squares
line y ~ x of every point and that of the class means (as R's lm), the
analysis of variance of y by the class factor, the lack of fit of the line
against the class factor (as R's anova(lm(y ~ x), lm(y ~ factor(class)))),
the F statistics and the correlations (as R's cor). Writes classref.txt, which
the class tests read: per fixture its classes (x y pairs) and its values,
each to 17 significant digits."""
from decimal import Decimal, getcontext
from fractions import Fraction as Q

getcontext().prec = 50

FIXTURES = {
    # name: list of classes, each a list of (x, y)
    "equal": [[(1, 2.5), (1, 3.5), (1, 2.0), (1, 4.0)],
              [(2, 5.0), (2, 6.5), (2, 5.5), (2, 4.5)],
              [(3, 9.0), (3, 7.5), (3, 8.0), (3, 9.5)],
              [(5, 12.0), (5, 13.5), (5, 14.0), (5, 11.5)]],
    "unequal": [[(1, 1), (1, 2)], [(2, 3)], [(3, 5), (3, 6), (3, 7)]],
    "falling": [[(0.5, 20.25), (0.5, 19.0), (0.5, 21.5)], [],
                [(2.5, 14.0), (2.5, 15.75)],
                [(4.0, 9.5), (4.0, 11.0), (4.0, 8.25), (4.0, 10.0), (4.0, 9.0)],
                [(6.0, 3.0), (6.0, 5.5)]],
}


def sqrt(q):
    return Q(Decimal(q.numerator).__truediv__(Decimal(q.denominator)).sqrt())


def ref(classes):
    pts = [(Q(x), Q(y)) for c in classes for (x, y) in c]
    occ = [c for c in classes if c]
    N, p = len(pts), len(occ)
    mx = sum(x for x, _ in pts) / N
    my = sum(y for _, y in pts) / N
    sxx = sum((x - mx) ** 2 for x, _ in pts)
    sxy = sum((x - mx) * (y - my) for x, y in pts)
    syy = sum((y - my) ** 2 for _, y in pts)
    b = sxy / sxx
    a = my - b * mx
    rss = sum((y - a - b * x) ** 2 for x, y in pts)
    ssreg = syy - rss
    means = [sum(Q(y) for _, y in c) / len(c) for c in occ]
    cx = [Q(c[0][0]) for c in occ]
    cmx, cmy = sum(cx) / p, sum(means) / p
    cxx = sum((x - cmx) ** 2 for x in cx)
    cxy = sum((x - cmx) * (m - cmy) for x, m in zip(cx, means))
    cyy = sum((m - cmy) ** 2 for m in means)
    mb = cxy / cxx
    ma = cmy - mb * cmx
    scr = sum((Q(y) - m) ** 2 for c, m in zip(occ, means) for _, y in c)
    sce = sum(len(c) * (m - my) ** 2 for c, m in zip(occ, means))
    lof = rss - scr
    out = {
        "N": N, "p": p,
        "ptslope": b, "ptintercept": a, "meanslope": mb, "meanintercept": ma,
        "sct": syy, "sce": sce, "scr": scr, "sslof": lof, "ssregm": ssreg,
        "fpt": ssreg / (rss / (N - 2)),
        "fmean": ssreg / ((lof + scr) / (N - 2)),
        "flin": (lof / (p - 2)) / (scr / (N - p)),
        "corratio": sqrt(sce / syy),
        "ptcorr": sqrt(sxy * sxy / (sxx * syy)),
        "meancorr": sqrt(cxy * cxy / (cxx * cyy)),
        # the sums of squares about the mean of the class means, for classes
        # counted as of one size
        "sct_eq": sum((Q(y) - cmy) ** 2 for _, y in pts),
        "sce_eq": sum(len(c) * (m - cmy) ** 2 for c, m in zip(occ, means)),
    }
    return out


with open(__file__.rsplit("/", 2)[0] + "/classref.txt", "w") as out:
    for name, classes in FIXTURES.items():
        out.write(f"fixture {name}\n")
        for c in classes:
            out.write("class" + "".join(f" {x!r} {y!r}" for x, y in c) + "\n")
        for k, v in ref(classes).items():
            out.write(f"{k} {float(v)!r}\n")
        out.write("end\n")
