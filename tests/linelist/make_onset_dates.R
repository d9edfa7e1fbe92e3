# Writes data/onset_dates.{dta,sav,xpt,sas7bdat}: onset dates and date-times
# as the statistics packages keep them, numbers under a date format (Stata
# %td and %tc, SPSS DATE and DATETIME, SAS DATE and DATETIME), beside the
# same onsets as ISO text (names of 8 letters at most, for the SAS transport file). Run from tests/linelist: Rscript make_onset_dates.R
library(haven)
d <- data.frame(id = 1:6)
d$text <- c("2026-06-13", "2026-06-13", "2026-06-14", "", "2026-06-16", "1959-12-31")
d$onset <- as.Date(ifelse(d$text == "", NA, d$text))
d$onsettm <- as.POSIXct(c("2026-06-13 18:20", "2026-06-13 23:41", "2026-06-14 02:04", NA,
                             "2026-06-16 07:23", "1959-12-31 23:59"), tz = "UTC")
dir.create("data", showWarnings = FALSE)
write_dta(d, "data/onset_dates.dta", version = 14)
write_sav(d, "data/onset_dates.sav")
write_xpt(d, "data/onset_dates.xpt", version = 5, name = "onsets")
suppressWarnings(write_sas(d, "data/onset_dates.sas7bdat"))
