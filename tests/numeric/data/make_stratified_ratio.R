# Reference values of stratified_ratio_test.cpp and exact_limits_test.cpp:
# Mantel-Haenszel risk and rate ratios with test-based and Greenland-Robins
# limits, the inverse-variance homogeneity chi-square, and exact, mid-p and
# Poisson limits. Run with: Rscript make_stratified_ratio.R
options(digits=17)
# Two strata of the worked example, and an unbalanced third set
mh_risk <- function(s, z=1.96) {
  a<-s[,1];b<-s[,2];c<-s[,3];d<-s[,4]; n1<-a+b;n0<-c+d;m1<-a+c;m0<-b+d;N<-n1+n0
  R<-sum(a*n0/N); S<-sum(c*n1/N); rr<-R/S
  chi<-(sum(a)-sum(n1*m1/N))^2/sum(n1*n0*m1*m0/(N^2*(N-1)))
  v<-sum((n1*n0*m1-a*c*N)/N^2)/(R*S)
  tb<-rr^(1+c(-1,1)*sign(log(rr))*z/sqrt(chi))
  w<-1/(b/(a*n1)+d/(c*n0)); l<-log((a/n1)/(c/n0)); q<-sum(w*(l-sum(w*l)/sum(w))^2)
  cat("risk", rr, chi, pchisq(chi,1,lower.tail=FALSE), sort(tb), rr*exp(c(-1,1)*z*sqrt(v)), q, pchisq(q,nrow(s)-1,lower.tail=FALSE), "\n")
  print(mantelhaen.test(array(t(s), c(2,2,nrow(s))), correct=FALSE)$statistic)
}
mh_risk(rbind(c(10,90,5,95), c(20,80,10,90)))
mh_risk(rbind(c(12,40,8,60), c(30,25,5,45), c(3,97,2,198)))
mh_rate <- function(s, z=1.96) {
  a<-s[,1];p1<-s[,2];c<-s[,3];p0<-s[,4];T<-p1+p0
  R<-sum(a*p0/T);S<-sum(c*p1/T); rr<-R/S
  v<-sum((a+c)*p1*p0/T^2); chi<-(sum(a)-sum((a+c)*p1/T))^2/v
  tb<-rr^(1+c(-1,1)*sign(log(rr))*z/sqrt(chi))
  cat("rate", rr, chi, sort(tb), rr*exp(c(-1,1)*z*sqrt(v/(R*S))), "\n")
}
mh_rate(rbind(c(10,1000,5,1000), c(20,2000,10,2000)))
mh_rate(rbind(c(14,1200.5,6,2000), c(9,400,11,1500), c(2,80,1,95.25)))
# exact limits
b<-binom.test(20,30)$conf.int; cat("cp 20/30", b, "\n")
b<-binom.test(1,999999)$conf.int; cat("cp 1/999999", b, "\n")
b<-binom.test(7,7)$conf.int; cat("cp 7/7", b, "\n")
b<-binom.test(3,50,conf.level=.99)$conf.int; cat("cp 3/50 99", b, "\n")
midp <- function(x,n,a=.05) c(uniroot(function(p) pbinom(x,n,p,lower.tail=FALSE)+dbinom(x,n,p)/2-a/2, c(1e-12,1),tol=1e-15)$root, uniroot(function(p) pbinom(x-1,n,p)+dbinom(x,n,p)/2-a/2, c(0,1-1e-12),tol=1e-15)$root)
cat("midp 20/30", midp(20,30), "\n"); cat("midp 3/50", midp(3,50), "\n")
pois <- function(x,a=.05) c(qchisq(a/2,2*x)/2, qchisq(1-a/2,2*x+2)/2)
cat("pois 20", pois(20), "\n"); cat("pois 0", pois(0), "\n"); cat("pois 1", pois(1), "\n"); cat("pois 5000", pois(5000), "\n")
cat("pois 3 99", pois(3,.01), "\n")
