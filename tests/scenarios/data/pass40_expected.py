# Builds the 40-line script, its keyframe list and, by an implementation of
# the pass written apart from the plugin's, the expected result of each step.
import random, os
random.seed(25)
D=os.path.dirname(os.path.abspath(__file__))+'/'
NUM,DEN=24000,1001
U=100000  # 100 ns units in a hundredth
def ftime(n): return (n*DEN*100)//NUM          # cs, frame time rounded down
def fmt(cs): h=cs//360000; m=cs//6000%60; s=cs//100%60; c=cs%100; return f"{h}:{m:02}:{s:02}.{c:02}"
def parse(t):
    h,m,s=t.split(':'); s,c=s.split('.'); return ((int(h)*60+int(m))*60+int(s))*100+int(c)
texts=["Where were you last night?","I told you, I was at the station.","Nobody saw you there.",
"Then nobody was looking.","Don't get smart with me.","The train was late again.","So you say.",
"Ask the conductor if you don't believe me.","I will.","Fine.","Wait.","What now?",
"You dropped this.","That's not mine.","It has your name on it.","Lots of people have my name.",
"Not around here.","Look, can we talk about this later?","There is no later.","Then talk fast."]
header=["[Script Info]","Title: Timing pass","ScriptType: v4.00+","PlayResX: 1280","PlayResY: 720","",
"[V4+ Styles]","Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding",
"Style: Default,Arial,48,&H00FFFFFF,&H000000FF,&H00000000,&H80000000,0,0,0,0,100,100,0,0,1,2,1,2,40,40,30,1",
"Style: Sign,Arial,40,&H00FFFFFF,&H000000FF,&H00000000,&H80000000,0,0,0,0,100,100,0,0,1,2,0,8,40,40,30,1",
"","[Events]","Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"]
events=[]; t=100; cuts=[0]
for i in range(40):
    if i in (7,22):
        events.append(("Comment",t,t+150,"Default","","{TS: check the sign}"));continue
    if i==31:
        events.append(("Dialogue",None,None,"Default","","Untimed line waits for its times"));continue
    if i in (5,18,27):
        events.append(("Dialogue",t-80,t+260,"Sign","","{\\an8}STATION"));continue
    gap=random.choice([3,8,12,20,25,35,45,60,90,150])
    start=t+gap; dur=random.randint(110,330)
    if i==12: start=t-10   # overlaps the line before
    events.append(("Dialogue",start,start+dur,"Default","Ann" if i%2 else "Bob",texts[i%len(texts)]))
    t=start+dur
    if i%3==0:
        # a cut near this line's start or end, within or just outside the distances
        ref=start if i%2==0 else start+dur
        f=(ref*NUM)//(DEN*100)+random.choice([-6,-4,-2,2,3,5])
        cuts.append(f)
cuts=sorted(set(c for c in cuts if c>=0))
def line(e):
    kind,s,en,st,name,text=e
    if s is None: return f"{kind}: 0,x:xx:xx.xx,x:xx:xx.xx,{st},{name},0000,0000,0000,,{text}"
    return f"{kind}: 0,{fmt(s)},{fmt(en)},{st},{name},0000,0000,0000,,{text}"
lines=header+[line(e) for e in events]
assert len(events)==40
def write(name,ls): open(D+name,'w',newline='').write("\r\n".join(ls)+"\r\n")
write("pass40.ass",lines)
open(D+"pass40.keyframes.txt",'w').write("# keyframe format v1\nfps 23.976\n"+"".join(f"{c}\n" for c in cuts))
LAST=parse("9:59:59.99")*U
def run(ls,lin=None,lout=None,gap=None,over=None,bias=50,mingap=0,sb=None,sa=None,eb=None,ea=None,
        unticked=("Sign",)):
    # Times in 100 ns units (U to a hundredth); distances given in hundredths.
    rows=[]
    for i,l in enumerate(ls):
        if not l.startswith("Dialogue:"): continue
        f=l.split(',')
        try: s=parse(f[1])*U; e=parse(f[2])*U
        except Exception: continue
        if f[3].lstrip('*') in unticked or e<s: continue
        rows.append(dict(i=i,s=s,e=e,s0=s,e0=e))
    rows.sort(key=lambda r:(r['s0'],r['i']))
    ks=[ftime(c)*U for c in cuts]
    def guard_start(frm,to):
        before=[K for K in ks if K<=frm]
        return before[-1] if before and before[-1]>to else to
    def guard_end(frm,to):
        after=[K for K in ks if K>=frm]
        return max(frm,after[0]) if after and after[0]<to else to
    if lin is not None:
        for k,r in enumerate(rows):
            fl=max([0]+[p['e0'] for p in rows[:k] if p['e0']<=r['s0']])
            r['s']=guard_start(r['s'],max(r['s']-lin*U,fl))
    if lout is not None:
        for k,r in enumerate(rows):
            ce=min([min(r['e']+lout*U,LAST)]+[n['s'] for n in rows[k+1:] if n['s0']>=r['e0']])
            r['e']=guard_end(r['e'],max(r['e'],ce))
    if gap is not None or over is not None:
        for a,b in zip(rows,rows[1:]):
            d=b['s']-a['e']
            if not ((gap is not None and 0<=d<=gap*U) or (over is not None and 0<-d<=over*U)): continue
            if d==mingap*U: continue
            take=d-mingap*U
            end=a['e']+int(take*bias/100)
            start=end+mingap*U
            if end>a['e']: end=guard_end(a['e'],end)
            if start<b['s']: start=guard_start(b['s'],start)
            if end<a['s'] or start>b['e']: continue
            a['e']=end; b['s']=start
    def near(t,before,after):
        best=None
        for K in ks:
            if t-after*U<=K<=t+before*U and (best is None or abs(K-t)<abs(best-t)): best=K
        return best
    if sb is not None or sa is not None or eb is not None or ea is not None:
        def start_to(r):
            if sb is None and sa is None: return None
            K=near(r['s'],sb or 0,sa or 0)
            return K if K is not None and K<r['e'] else None
        prev_end=0
        for k,r in enumerate(rows):
            s0,e0=r['s'],r['e']
            K=start_to(r)
            if K is not None and not (k>0 and prev_end<=s0 and rows[k-1]['e']>K): r['s']=K
            if eb is not None or ea is not None:
                K=near(e0,eb or 0,ea or 0)
                if K is not None and K>r['s']:
                    into=False
                    if k+1<len(rows):
                        n=rows[k+1]; nt=start_to(n)
                        into=n['s']>=e0 and (nt if nt is not None else n['s'])<K
                    if not into: r['e']=K
            prev_end=e0
    out=list(ls)
    rnd=lambda t:(t+U//2)//U
    for r in rows:
        f=out[r['i']].split(',',3); f[1]=fmt(rnd(r['s'])); f[2]=fmt(rnd(r['e'])); out[r['i']]=','.join(f)
    return out
# Distances in hundredths: lead-in 150 ms, lead-out 250, gaps up to 600 (the
# earlier end moving on), overlaps up to 200, keyframe zones 250/120 ms before
# and after; the Sign style unticked. "all": every step, bias 50, gap 0.08 s.
steps={"lead_in":dict(lin=15),"lead_out":dict(lout=25),"chain":dict(gap=60,bias=100),
 "keyframes":dict(sb=25,sa=12,eb=25,ea=12),
 "all":dict(lin=15,lout=25,gap=60,over=20,bias=50,mingap=8,sb=25,sa=12,eb=25,ea=12)}
for n,kw in steps.items():
    out=run(lines,**kw)
    write(f"pass40_{n}.ass",out)
    print(n, sum(1 for a,b in zip(lines,out) if a!=b),"lines change")
print(len(cuts),"cuts")
