#!/usr/bin/python3
"""Reference values of the exact conditional odds ratio for strata of about a
thousand per cell, where R's mantelhaen.test(exact = TRUE) solves its roots to
about 1e-4 only: the distribution of T convolved independently in double
precision (numpy, rescaled at every product), each root by scipy's brentq
to 1e-15. Prints the estimate, the exact limits and the mid-p limits.
"""
import numpy as np
from scipy.special import gammaln
from scipy.optimize import brentq
def poly(a,b,c,d):
    r1=a+b; c1=a+c; c2=b+d
    lo=max(0,r1-c2); hi=min(c1,r1)
    k=np.arange(lo,hi+1)
    lg=gammaln(c1+1)-gammaln(k+1)-gammaln(c1-k+1)+gammaln(c2+1)-gammaln(r1-k+1)-gammaln(c2-r1+k+1)
    return lo, np.exp(lg-lg.max())
def dist(strata):
    tmin=0; p=np.array([1.0]); tobs=0
    for s in strata:
        lo,q=poly(*s); tmin+=lo; tobs+=s[0]
        p=np.convolve(p,q); p/=p.max()
    return tmin,tobs,p
def solve(strata, conf=0.95, lo_b=0.05, hi_b=50):
    tmin,tobs,p=dist(strata); idx=np.arange(len(p)); m=tobs-tmin
    with np.errstate(divide='ignore'): lp=np.log(p)
    def avg(f,psi):
        l=lp+idx*np.log(psi); w=np.exp(l-l.max()); return (f*w).sum()/w.sum()
    t=(tmin+idx).astype(float)
    cmle=brentq(lambda s: avg(t,s)-tobs,lo_b,hi_b,xtol=1e-15,rtol=1e-15)
    def cut(c,half):
        f=(idx<=c).astype(float)
        if half: f[c]=0.5
        return f
    a=(1-conf)/2
    up=brentq(lambda s: avg(cut(m,False),s)-a,lo_b,hi_b,xtol=1e-15,rtol=1e-15)
    lo=brentq(lambda s: avg(cut(m-1,False),s)-(1-a),lo_b,hi_b,xtol=1e-15,rtol=1e-15)
    mup=brentq(lambda s: avg(cut(m,True),s)-a,lo_b,hi_b,xtol=1e-15,rtol=1e-15)
    mlo=brentq(lambda s: avg(cut(m,True),s)-(1-a),lo_b,hi_b,xtol=1e-15,rtol=1e-15)
    return cmle,lo,up,mlo,mup
if __name__=="__main__":
    m=[1000,980,1010,1020, 1050,990,1000,970, 990,1010,1030,1000, 1010,1000,980,1020, 1020,990,1000,1010]
    print(["%.15g"%v for v in solve([m[4*k:4*k+4] for k in range(5)])])
    m10=m+[1005,995,1003,1001, 980,1020,1010,990, 1000,1000,1000,1000, 1040,960,990,1010, 970,1030,1000,1000]
    print(["%.15g"%v for v in solve([m10[4*k:4*k+4] for k in range(10)])])
