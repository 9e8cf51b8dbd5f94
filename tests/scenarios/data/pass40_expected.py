# Builds the 40-line script, its keyframe list and, by an implementation of
# the pass written apart from the plugin's, the expected result of each step.
import random, os
random.seed(25)
D=os.path.dirname(os.path.abspath(__file__))+'/'
NUM,DEN=24000,1001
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
LAST=parse("9:59:59.99")
def run(ls,lin=None,lout=None,chain=None,sb=None,sa=None,eb=None,ea=None):
    rows=[]
    for i,l in enumerate(ls):
        if not l.startswith("Dialogue:"): continue
        f=l.split(',')
        try: s=parse(f[1]); e=parse(f[2])
        except Exception: continue
        rows.append([i,s,e,f[3].lstrip('*')])
    def nb(k,d):
        j=k+d
        while 0<=j<len(rows):
            if rows[j][3]==rows[k][3]: return rows[j]
            j+=d
        return None
    if lin is not None:
        for k,r in enumerate(rows):
            if r[1]>r[2]: continue
            p=nb(k,-1); lo=0 if p is None else min(r[1],p[2])
            r[1]=max(r[1]-lin,lo,0)
    if lout is not None:
        for k,r in enumerate(rows):
            if r[1]>r[2]: continue
            n=nb(k,1); hi=LAST if n is None else max(r[2],n[1])
            r[2]=min(r[2]+lout,hi)
    if chain is not None:
        for k,r in enumerate(rows):
            n=nb(k,1)
            if n is None: continue
            g=n[1]-r[2]
            if 0<g<chain and n[1]>=r[1]: r[2]=n[1]
    ks=[ftime(c) for c in cuts]
    def near(t,before,after):
        best=None
        for K in ks:
            if t-after<=K<=t+before and (best is None or abs(K-t)<abs(best-t)): best=K
        return best
    if any(v is not None for v in (sb,sa,eb,ea)):
        for r in rows:
            if r[1]>r[2]: continue
            if sb is not None or sa is not None:
                K=near(r[1],sb or 0,sa or 0)
                if K is not None and K<r[2]: r[1]=K
            if eb is not None or ea is not None:
                K=near(r[2],eb or 0,ea or 0)
                if K is not None and K>r[1]: r[2]=K
    out=list(ls)
    for i,s,e,_ in rows:
        f=out[i].split(',',3); f[1]=fmt(s); f[2]=fmt(e); out[i]=','.join(f)
    return out
# distances in cs: lead-in 150 ms, lead-out 250, chain 600, keyframes 250/120 before/after
steps={"lead_in":dict(lin=15),"lead_out":dict(lout=25),"chain":dict(chain=60),
 "keyframes":dict(sb=25,sa=12,eb=25,ea=12),
 "all":dict(lin=15,lout=25,chain=60,sb=25,sa=12,eb=25,ea=12)}
for n,kw in steps.items():
    out=run(lines,**kw)
    write(f"pass40_{n}.ass",out)
    print(n, sum(1 for a,b in zip(lines,out) if a!=b),"lines change")
print(len(cuts),"cuts")
