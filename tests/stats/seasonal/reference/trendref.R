# Reference lines of the trend fit and its tests at 5%, computed with R's
# own lm, confint, anova and quantile functions apart from the program:
#   Rscript trendref.R > ../trendref.txt
fmt4 <- function(v) {
  s <- sprintf("%.4f", v)
  s <- sub("0+$", "", s)
  # The format's decimal point stays when no decimal follows.
  if (s == "-0.") "0." else s
}
fmt3 <- function(v) sprintf("%.3f", v)
gen <- function(v) sprintf("%.7g", v)

emit <- function(name, y) {
  n <- length(y)
  x <- 1:n
  k <- n - 2
  tab <- c(qt(0.975, k), qchisq(0.025, k), qchisq(0.975, k), qf(0.95, 1, k))
  cat("series", name, "\n", sep = " ")
  cat("table", sapply(tab, gen), "\n")
  cat("values", sprintf("%.10g", y), "\n")
  fit <- lm(y ~ x)
  a <- coef(fit)[[2]]; b <- coef(fit)[[1]]
  ci <- confint(fit, level = 0.95)
  s2 <- sum(residuals(fit)^2) / k
  if (sd(y) == 0) r <- "n/a" else r <- fmt3(cor(x, y))
  exact <- s2 < 1e-20
  T <- if (exact) 0 else summary(fit)$coefficients[2, 3]
  F <- if (exact) 0 else anova(fit)[["F value"]][1]
  cat("equation", fmt3(a), fmt3(b), r, "\n")
  cat("tests\n")
  L <- c("at the error level of : 5 % in the function y=ax+b",
         paste("minimal value of a :", fmt4(ci[2, 1])),
         paste("central value of a :", fmt4(mean(ci[2, ]))),
         paste("maximal value of a :", fmt4(ci[2, 2])),
         "",
         paste("t from sample T  :", fmt4(T)),
         paste("'T' must be compared to t: ", gen(tab[1])),
         "if 'T' > 't' it is assumed that the coefficient 'a' representing the tendancy is significatif",
         "",
         "f from sample 'F'(=ratio of sums of explained and residual differences",
         paste("divided by their degree of freedom)  :", fmt4(F)),
         paste("F must be compared to 'f': ", gen(tab[4])),
         "if 'F' > 'f' the same consequence as in the previous test can be infered",
         "",
         paste("minimal value of b :", fmt4(ci[1, 1])),
         paste("central value of b :", fmt4(mean(ci[1, ]))),
         paste("maximal value of b :", fmt4(ci[1, 2])),
         "",
         paste("minimal variance of incertitude factor:", fmt4(s2 * k / tab[3])),
         paste("maximal variance of incertitude factor:", fmt4(s2 * k / tab[2])))
  cat(L, sep = "\n")
  cat("end\n")
}

emit("quarterly", c(52.3, 55.1, 57.9, 59.2, 61.7, 64.8, 65.9, 69.4,
                    71.2, 73.0, 76.6, 77.9, 80.4, 83.3, 84.7, 88.1))
emit("decreasing", c(120.5, 117.2, 115.8, 111.9, 110.3, 106.1,
                     105.4, 101.7, 99.2, 96.8, 94.1, 91.6))
emit("line", 2 * (1:8) + 10)
emit("constant", rep(7.25, 8))
# The series of the end-to-end run, deseasonalised by decompose().
raw <- c(12.5, 8.25, 10.75, 15.5, 13.25, 9.5, 11.25, 16.75, 14.5, 10.25, 12.75, 17.5)
emit("scriptrun", raw - decompose(ts(raw, frequency = 4))$figure)

# A forecast beyond the last period and one couple of that series, with
# R's predict(); the seasonal coefficient of the period put back.
fmt2 <- function(v) {
  s <- sub("0+$", "", sprintf("%.2f", v))
  if (s == "-0.") "0." else s
}
fit <- lm(y ~ x, data.frame(x = 1:12, y = raw - decompose(ts(raw, frequency = 4))$figure))
coefs <- decompose(ts(raw, frequency = 4))$figure
p <- 13
single <- predict(fit, data.frame(x = p), interval = "prediction")
mean <- predict(fit, data.frame(x = p), interval = "confidence")
cat("forecast 13\n")
cat(paste0("n° period ", p, "\tevened forecasted value ", fmt2(single[1]),
           "\tunevened forecasted value  ", fmt2(single[1] + coefs[1])), "\n", sep = "")
cat(paste0("evened minimum ", fmt2(single[2]), "\tevened maximum ", fmt2(single[3]),
           "\tamplitude  ", fmt2(single[3] - single[2])), "\n", sep = "")
cat(paste0("evened minimal expectancy  ", fmt2(mean[2]), "\tevened maximal expectancy  ", fmt2(mean[3])),
    "\n", sep = "")
cat("end\n")
couple <- predict(fit, data.frame(x = 5), interval = "prediction")
corrected <- 13 - coefs[1]
fits <- couple[2] <= corrected && corrected <= couple[3]
cat("couple 5 13\n")
cat(paste0("The couple 5  13 evened to  ", sub("0+$", "", sprintf("%.3f", corrected)),
           if (fits) " at a rate of error of 5% fits with the series"
           else " at a rate of error of  5% doesn't fit with the series"), "\n", sep = "")
cat("end\n")
