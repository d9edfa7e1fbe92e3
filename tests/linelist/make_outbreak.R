#!/usr/bin/env Rscript
# Writes the line list of an invented foodborne outbreak (a wedding meal,
# 300 guests) in every format Kestravo reads, and the tables that R's
# table() counts on it, beside it in data/:
#   outbreak.csv, outbreak.tsv, outbreak.dta, outbreak.sav, outbreak.xpt,
#   outbreak.sas7bdat (outbreak.xlsx comes from make_outbreak_xlsx.py)
#   outbreak_tables.txt: one case a line, the analysis, its roles and the
#   words a user would type for the table R counts.
# Run from this folder: Rscript make_outbreak.R && python3 make_outbreak_xlsx.py
suppressMessages(library(haven))
set.seed(2026)
n <- 300
yn <- function(p) ifelse(runif(n) < p, "yes", "no")
d <- data.frame(id = 1:n)
d$sex <- sample(c("F", "M"), n, replace = TRUE)
d$agegroup <- sample(c("0-14", "15-39", "40-64", "65+"), n, replace = TRUE, prob = c(.2, .35, .3, .15))
d$salad <- yn(.55)
d$chicken <- yn(.7)
d$dessert <- yn(.6)
d$portions <- ifelse(d$salad == "yes", sample(1:3, n, replace = TRUE), 0)
risk <- .08 + .12 * d$portions + .1 * (d$chicken == "yes")
d$ill <- as.integer(runif(n) < risk)
d$onset <- ifelse(d$ill == 1, format(as.Date("2026-06-13") + sample(0:4, n, replace = TRUE)), "")
d$days <- ifelse(d$ill == 1, sample(1:4, n, replace = TRUE), 5)
d$glasses <- round(pmax(0, rnorm(n, 3 + (d$sex == "M"), 1.2)), 1)
d$village <- sample(1:12, n, replace = TRUE)
d$rapid <- ifelse(d$ill == 1, yn(.85), yn(.1))
conf <- c("confirmed", "probable", "not a case")
truth <- ifelse(d$ill == 1, sample(conf[1:2], n, replace = TRUE), "not a case")
flip <- function(x) ifelse(runif(n) < .15, sample(conf, n, replace = TRUE), x)
d$nurse1 <- flip(truth)
d$nurse2 <- flip(truth)
# Matched designs among the guests: 40 pairs of one ill and one well guest,
# 30 sets of one ill guest and two well ones (the last set left short).
ill_rows <- which(d$ill == 1)
well_rows <- which(d$ill == 0)
d$pair <- NA
d$pair[ill_rows[1:40]] <- 1:40
d$pair[well_rows[1:40]] <- 1:40
d$set3 <- NA
d$set3[ill_rows[41:70]] <- 1:30
d$set3[well_rows[41:99]] <- c(rep(1:29, each = 2), 30)
d$notes <- sample(c("ate at the buffet", "left early", "vegetarian", "brought a child", ""), n, replace = TRUE)
# Missing cells, as a line list has them.
d$salad[c(7, 58, 121, 199, 240, 288)] <- NA
d$portions[c(7, 58, 121, 199, 240, 288)] <- NA
d$ill[c(15, 160, 271)] <- NA
d$agegroup[c(33, 222)] <- NA
d$glasses[c(12, 99)] <- NA

dir.create("data", showWarnings = FALSE)
write.csv(d, "data/outbreak.csv", row.names = FALSE, na = "")
write.table(d, "data/outbreak.tsv", sep = "\t", row.names = FALSE, quote = FALSE, na = "NA")

# Stata and SPSS: the yes/no foods and the age group as labelled codes, so
# that their value labels name the values.
labelled_yes_no <- function(x) labelled(ifelse(x == "yes", 1, 0), c(no = 0, yes = 1))
s <- d
for (v in c("salad", "chicken", "dessert", "rapid")) s[[v]] <- labelled_yes_no(d[[v]])
s$agegroup <- labelled(match(d$agegroup, c("0-14", "15-39", "40-64", "65+")),
                       c("0-14" = 1, "15-39" = 2, "40-64" = 3, "65+" = 4))
write_dta(s, "data/outbreak.dta", version = 14)
write_sav(s, "data/outbreak.sav")
# SAS keeps no value labels in the data set: the codes themselves.
x <- d
for (v in c("salad", "chicken", "dessert", "rapid")) x[[v]] <- ifelse(d[[v]] == "yes", 1, 0)
write_xpt(x, "data/outbreak.xpt", version = 5)
suppressWarnings(write_sas(x, "data/outbreak.sas7bdat"))

# The expected tables, counted by table() on the rows complete in the
# columns named.
out <- character()
case <- function(analysis, roles, words) {
  out <<- c(out, paste(analysis, roles, paste(words, collapse = " "), sep = "\t"))
}
f <- function(x, levels) factor(x, levels = levels)
yesno <- function(x) f(ifelse(x %in% c("yes", 1), "yes", ifelse(is.na(x), NA, "no")), c("yes", "no"))
num <- function(v) sprintf("%.12g", v)
two <- function(e, o) { t <- table(yesno(e), yesno(o)); c(t[1, 1], t[1, 2], t[2, 1], t[2, 2]) }
case("cohort", "exposure=salad outcome=ill", two(d$salad, d$ill))
case("case-control", "exposure=chicken outcome=ill", two(d$chicken, d$ill))
case("cohort-vaccine", "exposure=dessert outcome=ill", two(d$dessert, d$ill))
case("cross-sectional", "exposure=chicken outcome=ill", two(d$chicken, d$ill))
case("screening", "test=rapid reference=ill", two(d$rapid, d$ill))
ages <- c("0-14", "15-39", "40-64", "65+")
t3 <- table(yesno(d$salad), yesno(d$ill), f(d$agegroup, ages))
case("cohort-strata", "exposure=salad outcome=ill by=agegroup",
     sapply(ages, function(a) paste(t3[1, 1, a], t3[1, 2, a], t3[2, 1, a], t3[2, 2, a], sep = ",")))
t3 <- table(yesno(d$chicken), yesno(d$ill), f(d$sex, c("F", "M")))
case("case-control-strata", "exposure=chicken outcome=ill by=sex",
     sapply(c("F", "M"), function(a) paste(t3[1, 1, a], t3[1, 2, a], t3[2, 1, a], t3[2, 2, a], sep = ",")))
ok <- !is.na(d$salad) & !is.na(d$ill)
pt <- function(e) c(sum(d$ill[ok & yesno(d$salad) == e]), sum(d$days[ok & yesno(d$salad) == e]))
case("person-time", "exposure=salad outcome=ill time=days", c(pt("yes"), pt("no")))
matched <- function(set, exposure, controls) {
  m <- d[!is.na(d[[set]]) & !is.na(d$ill) & !is.na(d[[exposure]]), ]
  sets <- split(m, m[[set]])
  sets <- Filter(function(s) sum(s$ill == 1) == 1 && sum(s$ill == 0) == controls, sets)
  case_exp <- sapply(sets, function(s) s[[exposure]][s$ill == 1] == "yes")
  ctrl_exp <- sapply(sets, function(s) sum(s[[exposure]][s$ill == 0] == "yes"))
  list(case = case_exp, ctrl = ctrl_exp)
}
m <- matched("pair", "salad", 1)
case("matched-pairs", "set=pair case=ill exposure=salad",
     c(sum(m$case & m$ctrl == 1), sum(m$case & m$ctrl == 0), sum(!m$case & m$ctrl == 1), sum(!m$case & m$ctrl == 0)))
m <- matched("set3", "chicken", 2)
row <- function(ce) paste(sum(m$case == ce & m$ctrl == 2), sum(m$case == ce & m$ctrl == 1), sum(m$case == ce & m$ctrl == 0), sep = ",")
case("matched-1to2", "set=set3 case=ill exposure=chicken", c(row(TRUE), row(FALSE)))
g <- d[!is.na(d$glasses), ]
case("means", "group=sex value=glasses",
     sapply(c("F", "M"), function(s) { v <- g$glasses[g$sex == s]; paste(num(mean(v)), num(var(v)), length(v), sep = ",") }))
case("variances", "group=sex value=glasses",
     unlist(lapply(c("F", "M"), function(s) { v <- g$glasses[g$sex == s]; c(num(var(v)), length(v)) })))
t2 <- table(f(d$agegroup, ages), yesno(d$ill))
case("percentages", "group=agegroup outcome=ill",
     sapply(ages, function(a) paste(num(100 * t2[a, 1] / sum(t2[a, ])), sum(t2[a, ]), sep = ",")))
ok <- !is.na(d$ill)
case("rates", "group=sex outcome=ill time=days",
     sapply(c("F", "M"), function(s) paste(sum(d$ill[ok & d$sex == s]), sum(d$days[ok & d$sex == s]), sep = ",")))
t2 <- table(f(d$agegroup, ages), f(d$sex, c("F", "M")))
case("rxc", "rows=agegroup columns=sex", apply(t2, 1, paste, collapse = ","))
case("ridit", "group=sex value=agegroup", apply(t2, 1, paste, collapse = ","))
t2 <- table(f(d$portions, 0:3), yesno(d$ill))
case("trend", "exposure=portions outcome=ill", sapply(0:3, function(p) paste(p, t2[p + 1, 1], t2[p + 1, 2], sep = ",")))
t2 <- table(f(d$nurse1, sort(conf)), f(d$nurse2, sort(conf)))
case("kappa", "rater1=nurse1 rater2=nurse2", apply(t2, 1, paste, collapse = ","))
case("proportion", "outcome=ill", c(sum(d$ill == 1, na.rm = TRUE), sum(!is.na(d$ill))))
case("proportion-cluster", "outcome=ill", c(sum(d$ill == 1, na.rm = TRUE), sum(!is.na(d$ill))))
t2 <- table(f(d$village, 1:12), yesno(d$ill))
case("cluster-ratio", "cluster=village outcome=ill", sapply(1:12, function(v) paste(t2[v, 1], sum(t2[v, ]), sep = ",")))
writeLines(c("# analysis<TAB>roles<TAB>the words typed for the table R's table() counts (make_outbreak.R)", out),
           "data/outbreak_tables.txt")
