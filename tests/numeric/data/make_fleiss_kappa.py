# Reference values of tests/numeric/fleiss_kappa_test.cpp: the estimate from
# statsmodels.stats.inter_rater.fleiss_kappa, its standard error under
# kappa = 0 (Fleiss, Nee and Landis 1979) written out with numpy, the
# two-sided p from scipy.stats.norm.sf. Run with /usr/bin/python3; each
# line printed is a row of the test's table.
import numpy as np
from scipy.stats import norm
from statsmodels.stats.inter_rater import fleiss_kappa
cases = {
 "wikipedia": [[0,0,0,0,14],[0,2,6,4,2],[0,0,3,5,6],[0,3,9,2,0],[2,2,8,1,1],[7,7,0,0,0],[3,2,6,3,0],[2,5,3,2,2],[6,5,2,1,0],[0,2,2,3,7]],
 "two categories": [[3,0],[2,1],[0,3],[1,2],[3,0]],
 "unused category": [[2,0,1,0],[0,0,3,0],[3,0,0,0],[1,0,2,0]],
 "perfect": [[4,0,0],[0,4,0],[0,0,4],[4,0,0]],
 "disagreement": [[1,1],[1,1],[1,1],[2,0]],
 "large counts": [[99,0,0],[50,49,0],[0,33,66],[10,80,9],[0,0,99],[98,1,0]],
}
for name,t in cases.items():
    t=np.array(t,float); N,k=t.shape; n=t[0].sum()
    p=t.sum(0)/(N*n); q=1-p; pq=(p*q).sum()
    se=np.sqrt(2/(N*n*(n-1)))*np.sqrt(pq**2-(p*q*(q-p)).sum())/pq
    kap=fleiss_kappa(t); z=kap/se
    rows=",".join(str(int(x)) for x in t.flatten())
    print('{"%s", %d, %d, {%s}, %.17g, %.17g, %.17g, %.17g},'%(name,N,k,rows,kap,se,z,2*norm.sf(abs(z))))
