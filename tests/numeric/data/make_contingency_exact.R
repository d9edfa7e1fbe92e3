# Reference p-values of the exact r x c test for
# tests/numeric/contingency_exact_test.cpp and
# bench/numeric/contingency_exact_bench.cpp, with R's in-process time:
#   Rscript tests/numeric/data/make_contingency_exact.R
# Each table is given row by row, rows split by "/". R counts as ties the
# tables within about 3.4e-7 of the observed probability, ours within 1e-7;
# where that moves the p-value past 1e-7 (the tables of 400 to 1000 below)
# the test and the benchmark keep ours.
tables <- c(
  "10,40/20,30",
  "1,2,0/3,0,4/2,1,5",
  "2,3,5,1/4,0,6,2/3,1,0,2",
  "1,0,0/0,1,0/0,0,1",
  "3,1,0,2/0,4,1,1/2,0,3,0/1,1,0,5",
  "2,0,1,0,0,1/0,2,0,1,0,0/1,0,3,0,1,0/0,1,0,2,0,1/0,0,1,0,2,0/1,0,0,1,0,3",
  "5,2,1,0,1/1,6,2,1,0/0,1,5,2,1/1,0,2,6,1/0,1,1,1,7",
  "2168,1896,1694/2066,2602,3577",
  "4,3,4,3,2,6/11,10,6,6,7,7/7,5,3,5,8,3",
  "30,32,31/34,33,29/42,44,25",
  "53,33,67,79,84,47/91,73,133,144,109,87",
  "4,3,3,6,6/4,3,3,13,4/6,6,3,3,4/17,5,5,14,8",
  # The benchmark's
  "12,5,9,10,16,10/14,15,10,7,3,7/21,8,11,13,12,17",
  "7,4,2,2,4/4,5,4,8,2/5,7,5,4,4/6,1,2,4,3/4,1,6,3,3",
  "12,11,13,6/5,18,14,7/8,20,10,10/8,11,4,9",
  "36,43,45,76/29,53,64,42/44,21,24,23",
  "115,94,119,88/44,40,46,29/123,114,118,70",
  "18,25,24,23,12/20,16,24,32,16/30,56,52,32,20",
  "5,10,8,8,10,11/9,18,5,21,15,10/14,11,15,10,14,6",
  "11,7,8,3,4,8/14,1,5,7,7,4/4,0,3,4,4,0/5,4,4,5,4,4",
  "13,17,13,11,16/11,21,12,11,10/5,10,4,4,8/6,8,8,2,10",
  "2,1,1,1,1,3/2,1,0,3,1,2/6,3,3,1,1,3/2,2,3,0,0,0/2,1,2,3,3,2/2,0,2,0,0,1")
for (t in tables) {
  m <- do.call(rbind, lapply(strsplit(strsplit(t, "/")[[1]], ","), as.numeric))
  s <- system.time(p <- fisher.test(m, workspace = 2e8)$p.value)
  cat(sprintf("%s  %.15g  %.2f s\n", t, p, s[["elapsed"]]))
}
