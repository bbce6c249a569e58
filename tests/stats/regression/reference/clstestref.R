# The expected result lines of the class regression's tests at 5% and of its
# forecasts, computed apart from the program with R: lm on the class means
# and on all points (coefficients, standard errors, Student statistics,
# residual deviations), anova of the all-points line against the class
# factor for the lack of fit, the weighted line of the class means (each
# class weighing by its size) for the class-points Fisher statistics, and
# predict with its standard errors for the forecasts. The 5% values are the
# stored Singles of the shipped tables, read from their bytes, so that the
# printed t and f are the program's. Its output is clstestref.txt:
#
#     Rscript clstestref.R ../../../../data/stat_tables > ../clstestref.txt
#
# Not part of the build: the tests read only its output.
args <- commandArgs(trailingOnly = TRUE)
tables <- if (length(args) >= 1) args[1] else "../../../../data/stat_tables"

readrecords <- function(path, layout) {
  bytes <- readBin(path, "raw", file.info(path)$size)
  size <- sum(ifelse(layout == "i", 2, 4))
  n <- length(bytes) / size
  out <- matrix(0, n, length(layout))
  for (k in seq_len(n)) {
    at <- (k - 1) * size
    for (j in seq_along(layout)) {
      len <- if (layout[j] == "i") 2 else 4
      chunk <- bytes[(at + 1):(at + len)]
      out[k, j] <- if (layout[j] == "i") readBin(chunk, "integer", size = 2, endian = "little")
                   else readBin(chunk, "numeric", size = 4, endian = "little")
      at <- at + len
    }
  }
  out
}
stud <- readrecords(file.path(tables, "studnt95"), c("i", "f"))[, 2]
chi <- readrecords(file.path(tables, "ki295"), c("i", "f", "f"))[, 2:3]
fis <- readrecords(file.path(tables, "fisher95"), c("i", "i", "f"))
fisherB <- fis[nrow(fis), 2]
fisher <- function(num, den) fis[(den - 1) * fisherB + num, 3]

# "0.####": four decimals at most (halves away from zero), trailing zeros
# dropped, the point kept.
fmt <- function(v) {
  # Halves away from zero, as the program's formats round.
  v <- sign(v) * floor(abs(v) * 1e4 + 0.5) / 1e4
  s <- sprintf("%.4f", v)
  s <- sub("0+$", "", s)
  if (s == "-0.") s <- "0."
  s
}
# A Single in its shortest general form, up to seven significant digits.
gen <- function(v) {
  s <- sprintf("%.7g", v)
  if (grepl("\\.", s)) s <- sub("\\.?0+$", "", s)
  s
}
TAB <- "\t"

texts <- list(
  en = list(raw = "brutto data", raw2 = "brutto data  ", const = "constant classes ",
            amin = "minimal value of a :", acen = "central value of a :", amax = "maximal value of a :",
            asd = "standard deviation of a :",
            bmin = "minimal value of b :", bcen = "central value of b :", bmax = "maximal value of b :",
            bsd = "standard deviation of b:",
            vmin = "minimal variance of incertitude factor :", vmax = "maximal variance of incertitude factor :",
            T = "T from sample   :", t = "T must be compared to t: ",
            ift = "if T > t regression of y related to x is significative  ",
            c1 = c("intra-class means and brutto data permit a significativ linear adjustment :",
                   "at the error rate of : 5% in the relation y=ax+b"),
            c1end = c("The test validates significance of calculations for intra-class means", "and brutto data."),
            c2 = c("The adjustment of brutto data has not given significativ results, only mean values",
                   "intra-classes permit a linear adjustment with following results :"),
            c2end = c("The test validates calculations significance for intra-class means", "but not for brutto data."),
            c3 = c(paste0("Only brutto data permit a significative linear adjustment, whereas intra-class means ",
                          "do not permit to find one (what seems to be abnormal result):"),
                   "at the error rate of : 5% in the fonction y=ax+b"),
            c3end = c("The test validates the calculations significance for brutto data ",
                      "but not for intra class means. (abnormal result)"),
            c4end = "Analysis of data concludes that the linear adjustment found is not significatif",
            first = "(the first value given beneath concerns the case of constant classes).",
            F = "F from sample =(ses/(p-1))/(srs/p(m-1))  :",
            f = paste0("F must be compared to f: constant classes.", strrep(" ", 13)),
            iff = "if F > f, variable y is related to variable x.",
            same = "This test cannot give a different result than the previous one comparing 'T' and 't'.",
            F2 = "F2 from sample =(s2/(p-2)/(s3/p(m-1))  :",
            f2 = paste0("F2 must be compared to f2: constant classes.", strrep(" ", 14)),
            iff2 = "if F2 < f2, underlying relation between x and y is of linear type",
            pos = "The test of linearity of the underlying relation is positiv. ",
            neg = "The test of linearity of the underlying relation is negativ. ",
            fc = c("datum analysed :", "ponctual forecast :", "minimal value :", "maximal value :",
                   "amplitude :", "interval of statistical expectancy :"),
            gap = "    ",
            yes = c("The couple ", "  at 5% of error belongs to the analysed serie"),
            no = c("the couple ", "  at 5% of error  doesn't belong to the analysed serie")),
  fr = list(raw = "données brutes", raw2 = "données brutes  ", const = "classes cstes  ",
            amin = "valeur minimale de a :", acen = "valeur centrale de a :", amax = "valeur maximale de a :",
            asd = "écart type de a :",
            bmin = "valeur minimale de b :", bcen = "valeur centrale de b :", bmax = "valeur maximale de b :",
            bsd = "écart type de b:",
            vmin = "variance minimale du terme d'incertitude:", vmax = "variance maximale du terme d'incertitude:",
            T = "T de l'échantillon   :", t = "T doit être comparé à t: ",
            ift = "si T est supérieur à t la regression de y par rapport à x est significative  ",
            c1 = c(paste0("les valeurs moyennes intra-classes et les valeurs brutes permettent un ajustement ",
                          "linéaire significatif :"),
                   "au  taux d'erreur de : 5% dans la fonction y=ax+b"),
            c1end = c("Le test valide le caractère significatif des calculs pour les données moyennes intra-classes",
                      "et les données brutes."),
            c2 = c(paste0("L'ajustement des données brutes n'a pas donné de résultats significatifs, seules les ",
                          "valeurs moyennes"),
                   "intra-classes permettent un ajustement linéaire avec les résultats suivants :"),
            c2end = c("Le test valide le caractère significatif des calculs pour les données moyennes intra-classes",
                      "mais non pour les données brutes."),
            c3 = c(paste0("Seules les valeurs brutes permettent un ajustement linéaire significatif, alors que les ",
                          "moyennes intra-classes ne le permettent pas (ce qui paraît un résultat anormal):"),
                   "au  taux d'erreur de : 5% dans la fonction y=ax+b"),
            c3end = c("Le test valide le caractère significatif des calculs pour les données brutes",
                      "mais non pour les données moyennes intra-classes. (résultat anormal)"),
            c4end = "Il ressort de l'analyse des données que l'ajustement linéaire obtenu n'est pas significatif",
            first = "(la 1° valeur donnée ci-dessous concerne le cas de classes de taille constante).",
            F = "F de l'échantillon =(sce/(p-1))/(scr/p(m-1))  :",
            f = paste0("F doit être comparé à f: classes cstes.", strrep(" ", 23)),
            iff = "si la valeur F est supérieure à f, cela manifeste l'influence de la variable x sur la variable y.",
            same = "Ce test ne doit pas donner un résultat opposé au test précédent comparant 'T' et 't'.",
            F2 = "F2 de l'échantillon =(s2/(p-2)/(s3/p(m-1))  :",
            f2 = paste0("F2 doit être comparé à f2: classes cstes.", strrep(" ", 23)),
            iff2 = paste0("si la valeur F2 est inférieure à f2, cela indique que la relation sous-jacente entre x ",
                          "et y est de type linéaire"),
            pos = "Le test de linéarité de la  relation sous-jacente est positif. ",
            neg = "Le test de linéarité de la  relation sous-jacente est négatif. ",
            fc = c("valeur évaluée :", "prévision ponctuelle :", "valeur minimale :", "valeur maximale :",
                   "amplitude :", "intervalle d'espérance mathématique :"),
            gap = "     ",
            yes = c("le couple ", "  à 5% d'erreur appartient à la série étudiée"),
            no = c("le couple ", "  à 5% d'erreur n'appartient pas à la série étudiée")))

# classes: a list of list(x = , y = ); m the class size the tests use.
analyse <- function(classes, m) {
  occ <- Filter(function(c) length(c$y) > 0, classes)
  x <- unlist(lapply(occ, function(c) rep(c$x, length(c$y))))
  y <- unlist(lapply(occ, function(c) c$y))
  p <- length(occ); N <- length(y)
  n <- sapply(occ, function(c) length(c$y))
  cx <- sapply(occ, function(c) c$x); cy <- sapply(occ, function(c) mean(c$y))
  s1 <- summary(lm(cy ~ cx)); s2 <- summary(lm(y ~ x))
  r <- list(p = p, N = N, m = m, fit = lm(y ~ x))
  r$a1 <- s1$coefficients[2, 1]; r$sa1 <- s1$coefficients[2, 2]; r$T1 <- s1$coefficients[2, 3]
  r$b1 <- s1$coefficients[1, 1]; r$sb1 <- s1$coefficients[1, 2]; r$s1 <- s1$sigma
  r$a2 <- s2$coefficients[2, 1]; r$sa2 <- s2$coefficients[2, 2]; r$T2 <- s2$coefficients[2, 3]
  r$b2 <- s2$coefficients[1, 1]; r$sb2 <- s2$coefficients[1, 2]; r$s2 <- s2$sigma
  r$t1 <- stud[p - 2]; r$t2 <- stud[N - 2]
  r$v1 <- r$s1^2 * (p - 2) / chi[p - 2, c(2, 1)]
  r$v2 <- r$s2^2 * (N - 2) / chi[N - 2, c(2, 1)]
  wl <- lm(cy ~ cx, weights = n)
  within <- sum(sapply(occ, function(c) sum((c$y - mean(c$y))^2)))
  lofm <- sum(n * (cy - fitted(wl))^2)
  ssregm <- sum(n * (fitted(wl) - weighted.mean(cy, n))^2)
  r$fmean <- ssregm / ((lofm + within) / (N - 2))
  r$flin <- (lofm / (p - 2)) / (within / (N - p))
  r$fpt <- anova(lm(y ~ x))$"F value"[1]
  r$flinpt <- anova(lm(y ~ x), lm(y ~ factor(x)))$F[2]
  r$fc <- fisher(1, p * m - 2); r$fr <- fisher(1, N - 2)
  r$f2c <- fisher(p - 2, p * (m - 1)); r$f2r <- fisher(p - 2, N - p)
  r
}

lines <- function(r, L) {
  two <- function(label, a, b) paste0(label, TAB, a, TAB, L$raw, TAB, b)
  one <- function(label, a) paste0(label, TAB, a)
  raw <- function(label, b) paste0(label, TAB, L$raw, TAB, b)
  rng <- function(v, se, t) c(v - t * se, v, v + t * se)
  ra1 <- rng(r$a1, r$sa1, r$t1); rb1 <- rng(r$b1, r$sb1, r$t1)
  ra2 <- rng(r$a2, r$sa2, r$t2); rb2 <- rng(r$b2, r$sb2, r$t2)
  ab <- function(form) {
    f <- if (form == 1) function(l, i, j) two(l, fmt(i), fmt(j)) else function(l, i, j) raw(l, fmt(j))
    c(f(L$amin, ra1[1], ra2[1]), f(L$acen, ra1[2], ra2[2]), f(L$amax, ra1[3], ra2[3]), f(L$asd, r$sa1, r$sa2), "",
      f(L$bmin, rb1[1], rb2[1]), f(L$bcen, rb1[2], rb2[2]), f(L$bmax, rb1[3], rb2[3]), f(L$bsd, r$sb1, r$sb2), "",
      f(L$vmin, r$v1[1], r$v2[1]), f(L$vmax, r$v1[2], r$v2[2]), "")
  }
  tt <- c(two(L$T, fmt(abs(r$T1)), fmt(abs(r$T2))), two(L$t, fmt(r$t1), fmt(r$t2)), L$ift, "")
  sig1 <- abs(r$T1) > r$t1; sig2 <- abs(r$T2) > r$t2
  out <- if (sig1 && sig2) c(L$c1, ab(1), tt, L$c1end)
  else if (sig1) c(L$c2, one(L$bmin, fmt(rb1[1])), one(L$bcen, fmt(rb1[2])), one(L$bmax, fmt(rb1[3])),
                   one(L$bsd, fmt(r$sb1)), "", one(L$vmin, fmt(r$v1[1])), one(L$vmax, fmt(r$v1[2])), "",
                   one(L$T, fmt(abs(r$T1))), one(L$t, fmt(r$t1)), L$ift, "", L$c2end)
  else if (sig2) c(L$c3, ab(3), tt, L$c3end)
  else c("", tt, L$c4end)
  cst <- paste0(" ", L$const, " "); sec <- paste0(TAB, L$raw2, " ")
  c(out, "", L$first, paste0(L$F, cst, fmt(r$fmean), sec, fmt(r$fpt)),
    paste0(L$f, " ", gen(r$fc), sec, gen(r$fr)), L$iff, L$same, "",
    paste0(L$F2, cst, fmt(r$flin), sec, fmt(r$flinpt)),
    paste0(L$f2, " ", gen(r$f2c), sec, gen(r$f2r)), L$iff2, "",
    if (r$flinpt <= r$f2r) L$pos else L$neg)
}

interval <- function(r, x) {
  pr <- predict(r$fit, data.frame(x = x), se.fit = TRUE)
  h <- r$t2
  ind <- h * sqrt(pr$se.fit^2 + pr$residual.scale^2); mean <- h * pr$se.fit
  c(pr$fit, pr$fit - ind, pr$fit + ind, pr$fit - mean, pr$fit + mean)
}
forecast <- function(r, x, L) {
  v <- interval(r, x)
  c(paste(L$fc[1], gen(x)), paste(L$fc[2], fmt(v[1])), paste(L$fc[3], fmt(v[2])), paste(L$fc[4], fmt(v[3])),
    paste(L$fc[5], fmt(v[3] - v[2])), paste0(L$fc[6], " ", fmt(v[4]), L$gap, fmt(v[5])), "")
}
couple <- function(r, x, y, L) {
  v <- interval(r, x)
  w <- if (v[2] <= y && y <= v[3]) L$yes else L$no
  c(paste0(w[1], " ", gen(x), "   ", gen(y), w[2]), "")
}

cls <- function(x, ...) list(x = x, y = c(...))
fixtures <- list(
  both = list(cls(1, 2.5, 3.5, 2.0, 4.0), cls(2, 5.0, 6.5, 5.5, 4.5), cls(3, 9.0, 7.5, 8.0, 9.5),
              cls(5, 12.0, 13.5, 14.0, 11.5)),
  means = list(cls(1, 0, 20), cls(2, -10, 32.2), cls(3, -8, 32), cls(4, -7.2, 33.4)),
  points = list(cls(1, 0.9, 1.1, 1.0, 1.0), cls(2, 2.9, 3.1, 3.0, 3.0), cls(3, 3.9, 4.1, 4.0, 4.0)),
  neither = list(cls(1, 5, 3, 6), cls(2, 2, 6, 4), cls(3, 6, 3, 4), cls(4, 4, 5, 3)),
  # The shared classes of the script run: x 0 to 20, y = 2 x + x mod 2, in
  # classes of width 5 from 0, each point at its class centre.
  shared = local({
    k <- 0:20; y <- 2 * k + k %% 2; at <- pmin(k %/% 5, 3)
    lapply(0:3, function(c) list(x = 2.5 + 5 * c, y = y[at == c]))
  }))
sizes <- c(both = 4, means = 2, points = 4, neither = 3, shared = 6)

out <- character()
put <- function(...) out <<- c(out, ...)
for (name in names(fixtures)) {
  classes <- fixtures[[name]]
  r <- analyse(classes, sizes[[name]])
  put(paste("fixture", name))
  for (c in classes) put(paste("class", c$x, paste(c$y, collapse = " ")))
  for (lang in c("en", "fr")) {
    put(paste("tests", lang)); put(lines(r, texts[[lang]])); put("end")
  }
  xm <- mean(unlist(lapply(classes, function(c) rep(c$x, length(c$y)))))
  for (x in c(2.5, 7, xm)) {
    put(paste("forecast", gen(x))); put(forecast(r, x, texts$en)); put("end")
  }
  put("forecast fr 2.5"); put(forecast(r, 2.5, texts$fr)); put("end")
  ys <- c(r$a2 * 3 + r$b2, 40)
  for (y in ys) {
    put(paste("couple 3", gen(y))); put(couple(r, 3, y, texts$en)); put("end")
  }
  put("couple fr 3 40"); put(couple(r, 3, 40, texts$fr)); put("end")
}
writeLines(enc2utf8(out), stdout(), useBytes = TRUE)
