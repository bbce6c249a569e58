/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : <work>/out/k45dev.txt
* Données provenant de (liaisons) : <work>/out/devpct.txt
* Données provenant de bordures de largeur : 1.414214
*
*  1 y=0* x + 0	 : main
*  2 y=0.2205899* x + 95.92366	 : main
*  3 y=0.335709* x + 199.7719	 : main
*  4 y=0.6010614* x + 318.8191	 : main
*  5 y=0.757319* x + 452.9029	 : main
*  6 y=-9.175584* x + 0	 : secondary
*  7 y=-9.175562* x + 1938.278	 : secondary
*  8 y=-3.565968* x + 57.26744	 : secondary
*  9 y=-3.565972* x + 838.3752	 : secondary
*  10 y=-2.133782* x + 109.5765	 : secondary
*  11 y=-2.133777* x + 603.9623	 : secondary
*  12 y=-1.451997* x + 161.7398	 : secondary
*  13 y=-1.451997* x + 532.8777	 : secondary
*  14 y=0* x + 0	 : secondary
*  15 y=0.2205895* x + 95.92373	 : secondary
*  16 y=0.3572858* x + 200.4267	 : secondary
*  17 y=0.600961* x + 318.9338	 : secondary
*  18 y=0.8160336* x + 460.3391	 : secondary
*  19 y=-9.175599* x + 184.5984	 : secondary
*  20 y=-9.175562* x + 1938.278	 : secondary
*  21 y=-3.565971* x + 94.30844	 : secondary
*  22 y=-3.565975* x + 799.522	 : secondary
*  23 y=-2.133777* x + 156.7026	 : secondary
*  24 y=-2.133779* x + 603.9985	 : secondary
*  25 y=-1.451998* x + 179.3805	 : secondary
*  26 y=-1.451996* x + 517.2668	 : secondary
*
* longueur lignes principales et leurs bordures
*
*  1 length = 211.243499755859	 ; main
*  1 length = 211.243499755859	 ; border 2
*  2 length = 211.243469238281	 ; main
*  2 length = 211.243464406182	 ; border 1
*  2 length = 211.243464406182	 ; border 2
*  3 length = 211.17790222168	 ; main
*  3 length = 211.177895393071	 ; border 1
*  3 length = 211.177895393071	 ; border 2
*  4 length = 210.914749145508	 ; main
*  4 length = 210.914749086521	 ; border 1
*  4 length = 210.914749086521	 ; border 2
*  5 length = 210.724624633789	 ; main
*  5 length = 210.724622248425	 ; border 1
*
* longueur lignes secondaires
*
*  6 length = 94.2263565063477	 ; secondary
*  7 length = 140.000015258789	 ; secondary
*  8 length = 97.4587326049805	 ; secondary
*  9 length = 119.999977111816	 ; secondary
*  10 length = 94.226448059082	 ; secondary
*  11 length = 140	 ; secondary
*  12 length = 97.4586868286133	 ; secondary
*  13 length = 119.999961853027	 ; secondary
*  14 length = 191.125091552734	 ; secondary
*  15 length = 191.125030517578	 ; secondary
*  16 length = 190.880355834961	 ; secondary
*  17 length = 190.823837280273	 ; secondary
*  18 length = 192.285903930664	 ; secondary
*  19 length = 98.585823059082	 ; secondary
*  20 length = 140.000015258789	 ; secondary
*  21 length = 98.5857925415039	 ; secondary
*  22 length = 120.092712402344	 ; secondary
*  23 length = 98.5857467651367	 ; secondary
*  24 length = 140.000076293945	 ; secondary
*  25 length = 98.5858383178711	 ; secondary
*  26 length = 120.092651367188	 ; secondary
*
*/
var doc;       // current document
var view;      // current document view
var redpen;
var bluepen;
var greenpen;
redpen=new Pen(255,0,0);
bluepen=new Pen(0,0,255);
greypen1=new Pen(100,100,100);
greypen2=new Pen(200,200,200);
blackpen1=new Pen(0,0,0);
greenpen1=new Pen(0,255,0);
greenpen2=new Pen(0,125,0);


var sidepen;
var toppen;
sidepen =new Pen(255,255,0);
toppen=new Pen(255,0,255);
function main(){
doc = new Document;
view = new View;
var layers=['edges', 'nomatch', 'sommet', 'creux'];
output_l1_c1();output_l1_c2();
output_l0();
diagonals();
output_l2();
output_l3();
output_l4();

fsignature()
}
function fsignature() {
doc.addLayer('signature',bluepen);
doc.setActiveLayer('signature');
var text;
text = new Text(doc,"from Vemo-Quorel c3.1.2 : <date> ; k45",'standard',0.0,-5.0,3.0,0.0,1.0,'Top','Left');
doc.addEntity(text);}


function output_l1_c1() {
doc.addLayer('edges_c1',bluepen);
doc.setActiveLayer('edges_c1');


var pta1, ptb1;
pta1= new Vector(0,0);
ptb1=new Vector(211.243499755859,0);
var lin1;
lin1= new Line(doc,pta1,ptb1);
doc.addEntity(lin1);
var pta2, ptb2;
pta2= new Vector(-10.2088003158569,93.6716995239258);
ptb2=new Vector(196.075393676758,139.175903320312);
var lin2;
lin2= new Line(doc,pta2,ptb2);
doc.addEntity(lin2);
var pta3, ptb3;
pta3= new Vector(-36.5238990783691,187.510498046875);
ptb3=new Vector(163.673904418945,254.718704223633);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
var pta4, ptb4;
pta4= new Vector(-76.5099029541016,272.831909179688);
ptb4=new Vector(104.263298034668,381.487701416016);
var lin4;
lin4= new Line(doc,pta4,ptb4);
doc.addEntity(lin4);
var pta5, ptb5;
pta5= new Vector(-131.788803100586,353.096710205078);
ptb5=new Vector(36.1988983154297,480.316986083984);
var lin5;
lin5= new Line(doc,pta5,ptb5);
doc.addEntity(lin5);
var pta6, ptb6;
pta6= new Vector(0,0);
ptb6=new Vector(-10.2088003158569,93.6716995239258);
var lin6;
lin6= new Line(doc,pta6,ptb6);
doc.addEntity(lin6);
var pta7, ptb7;
pta7= new Vector(211.243499755859,0);
ptb7=new Vector(196.075393676758,139.175903320312);
var lin7;
lin7= new Line(doc,pta7,ptb7);
doc.addEntity(lin7);
var pta8, ptb8;
pta8= new Vector(-10.2088003158569,93.6716995239258);
ptb8=new Vector(-36.5238990783691,187.510498046875);
var lin8;
lin8= new Line(doc,pta8,ptb8);
doc.addEntity(lin8);
var pta9, ptb9;
pta9= new Vector(196.075393676758,139.175903320312);
ptb9=new Vector(163.673904418945,254.718704223633);
var lin9;
lin9= new Line(doc,pta9,ptb9);
doc.addEntity(lin9);
var pta10, ptb10;
pta10= new Vector(-36.5238990783691,187.510498046875);
ptb10=new Vector(-76.5099029541016,272.831909179688);
var lin10;
lin10= new Line(doc,pta10,ptb10);
doc.addEntity(lin10);
var pta11, ptb11;
pta11= new Vector(163.673904418945,254.718704223633);
ptb11=new Vector(104.263298034668,381.487701416016);
var lin11;
lin11= new Line(doc,pta11,ptb11);
doc.addEntity(lin11);
var pta12, ptb12;
pta12= new Vector(-76.5099029541016,272.831909179688);
ptb12=new Vector(-131.788803100586,353.096710205078);
var lin12;
lin12= new Line(doc,pta12,ptb12);
doc.addEntity(lin12);
var pta13, ptb13;
pta13= new Vector(104.263298034668,381.487701416016);
ptb13=new Vector(36.1988983154297,480.316986083984);
var lin13;
lin13= new Line(doc,pta13,ptb13);
doc.addEntity(lin13);
}
function output_l1_c2() {
doc.addLayer('edges_c2',bluepen);
doc.setActiveLayer('edges_c2');
var pta14, ptb14;
pta14= new Vector(20.1184005737305,0);
ptb14=new Vector(211.243499755859,0);
var lin14;
lin14= new Line(doc,pta14,ptb14);
doc.addEntity(lin14);
var pta15, ptb15;
pta15= new Vector(9.43729972839355,98.005500793457);
ptb15=new Vector(196.075393676758,139.175903320312);
var lin15;
lin15= new Line(doc,pta15,ptb15);
doc.addEntity(lin15);
var pta16, ptb16;
pta16= new Vector(-27.0485000610352,190.762603759766);
ptb16=new Vector(152.703399658203,254.985397338867);
var lin16;
lin16= new Line(doc,pta16,ptb16);
doc.addEntity(lin16);
var pta17, ptb17;
pta17= new Vector(-59.3223991394043,283.283386230469);
ptb17=new Vector(104.238296508789,381.576995849609);
var lin17;
lin17= new Line(doc,pta17,ptb17);
doc.addEntity(lin17);
var pta18, ptb18;
pta18= new Vector(-123.877700805664,359.250701904297);
ptb18=new Vector(25.1000995635986,480.821594238281);
var lin18;
lin18= new Line(doc,pta18,ptb18);
doc.addEntity(lin18);
var pta19, ptb19;
pta19= new Vector(20.1184005737305,0);
ptb19=new Vector(9.43729972839355,98.005500793457);
var lin19;
lin19= new Line(doc,pta19,ptb19);
doc.addEntity(lin19);
var pta20, ptb20;
pta20= new Vector(211.243499755859,0);
ptb20=new Vector(196.075393676758,139.175903320312);
var lin20;
lin20= new Line(doc,pta20,ptb20);
doc.addEntity(lin20);
var pta21, ptb21;
pta21= new Vector(-0.429100006818771,95.8386001586914);
ptb21=new Vector(-27.0485000610352,190.762603759766);
var lin21;
lin21= new Line(doc,pta21,ptb21);
doc.addEntity(lin21);
var pta22, ptb22;
pta22= new Vector(185.129898071289,139.353302001953);
ptb22=new Vector(152.703399658203,254.985397338867);
var lin22;
lin22= new Line(doc,pta22,ptb22);
doc.addEntity(lin22);
var pta23, ptb23;
pta23= new Vector(-17.486400604248,194.014694213867);
ptb23=new Vector(-59.3223991394043,283.283386230469);
var lin23;
lin23= new Line(doc,pta23,ptb23);
doc.addEntity(lin23);
var pta24, ptb24;
pta24= new Vector(163.648895263672,254.807907104492);
ptb24=new Vector(104.238296508789,381.576995849609);
var lin24;
lin24= new Line(doc,pta24,ptb24);
doc.addEntity(lin24);
var pta25, ptb25;
pta25= new Vector(-67.9595031738281,278.057586669922);
ptb25=new Vector(-123.877700805664,359.250701904297);
var lin25;
lin25= new Line(doc,pta25,ptb25);
doc.addEntity(lin25);
var pta26, ptb26;
pta26= new Vector(93.2171020507812,381.915985107422);
ptb26=new Vector(25.1000995635986,480.821594238281);
var lin26;
lin26= new Line(doc,pta26,ptb26);
doc.addEntity(lin26);
}

function output_l0() {
doc.addLayer('borders',blackpen1);
doc.setActiveLayer('borders');
var pta28, ptb28;
pta28= new Vector(-0.0766104012727737,0.702944397926331);
ptb28=new Vector(211.166889354587,0.702944397926331);
var lin28;
lin28= new Line(doc,pta28,ptb28);
doc.addEntity(lin28);
var pta27, ptb27;
pta27= new Vector(-10.1321899145842,92.9687551259995);
ptb27=new Vector(196.152004078031,138.472958922386);
var lin27;
lin27= new Line(doc,pta27,ptb27);
doc.addEntity(lin27);
var pta28, ptb28;
pta28= new Vector(-10.3997281938791,94.3525420427322);
ptb28=new Vector(195.884465798736,139.856745839119);
var lin28;
lin28= new Line(doc,pta28,ptb28);
doc.addEntity(lin28);
var pta27, ptb27;
pta27= new Vector(-36.3329712003469,186.829655528069);
ptb27=new Vector(163.864832296968,254.037861704826);
var lin27;
lin27= new Line(doc,pta27,ptb27);
doc.addEntity(lin27);
var pta28, ptb28;
pta28= new Vector(-36.8239675164223,188.150778353214);
ptb28=new Vector(163.373835980892,255.358984529972);
var lin28;
lin28= new Line(doc,pta28,ptb28);
doc.addEntity(lin28);
var pta27, ptb27;
pta27= new Vector(-76.2098345160484,272.191628873348);
ptb27=new Vector(104.563366472721,380.847421109676);
var lin27;
lin27= new Line(doc,pta27,ptb27);
doc.addEntity(lin27);
var pta28, ptb28;
pta28= new Vector(-76.9109764397144,273.414266526699);
ptb28=new Vector(103.862224549055,382.070058763027);
var lin28;
lin28= new Line(doc,pta28,ptb28);
doc.addEntity(lin28);
var pta27, ptb27;
pta27= new Vector(-131.387729614973,352.514352858067);
ptb27=new Vector(36.5999718010426,479.734628736973);
var lin27;
lin27= new Line(doc,pta27,ptb27);
doc.addEntity(lin27);
}

function output_l2() {
doc.addLayer('nomatch',greenpen1);
doc.setActiveLayer('nomatch');
var pta28, ptb28;
pta28= new Vector(15.0125122967465,0.702944397926331);
ptb28=new Vector(4.60268958425942,96.2191202977226);
var lin28;
lin28= new Line(doc,pta28,ptb28);
doc.addEntity(lin28);
var pta30, ptb30;
pta30= new Vector(40.1610501267787,0.702944397926331);
ptb30=new Vector(29.1608220823321,101.636395583928);
var lin30;
lin30= new Line(doc,pta30,ptb30);
doc.addEntity(lin30);
var pta32, ptb32;
pta32= new Vector(65.3074789486054,0.702944397926331);
ptb32=new Vector(53.716895084807,107.053216566264);
var lin32;
lin32= new Line(doc,pta32,ptb32);
doc.addEntity(lin32);
var pta34, ptb34;
pta34= new Vector(7.13442847992557,98.220399406109);
ptb34=new Vector(-19.3161577240844,192.542353113182);
var lin34;
lin34= new Line(doc,pta34,ptb34);
doc.addEntity(lin34);
var pta36, ptb36;
pta36= new Vector(30.8571112194186,103.453382937623);
ptb36=new Vector(3.70659009575189,200.271296963716);
var lin36;
lin36= new Line(doc,pta36,ptb36);
doc.addEntity(lin36);
var pta38, ptb38;
pta38= new Vector(61.7997384739864,110.279013100241);
ptb38=new Vector(33.7362588304412,210.352527289342);
var lin38;
lin38= new Line(doc,pta38,ptb38);
doc.addEntity(lin38);
var pta40, ptb40;
pta40= new Vector(-22.5238388765532,192.95146036467);
ptb40=new Vector(-63.2972051883496,279.952911860987);
var lin40;
lin40= new Line(doc,pta40,ptb40);
doc.addEntity(lin40);
var pta42, ptb42;
pta42= new Vector(1.30970885656188,200.952597050429);
ptb42=new Vector(-41.7761563088516,292.888383507052);
var lin42;
lin42= new Line(doc,pta42,ptb42);
doc.addEntity(lin42);
var pta44, ptb44;
pta44= new Vector(25.1412578592508,208.953062744378);
ptb44=new Vector(-20.2569122288605,305.822770357809);
var lin44;
lin44= new Line(doc,pta44,ptb44);
doc.addEntity(lin44);
var pta46, ptb46;
pta46= new Vector(-61.5452541940452,282.650008963933);
ptb46=new Vector(-117.108774844419,363.328076421517);
var lin46;
lin46= new Line(doc,pta46,ptb46);
doc.addEntity(lin46);
var pta48, ptb48;
pta48= new Vector(-40.7563357032144,295.145425297784);
ptb48=new Vector(-97.7901888311276,377.958408412994);
var lin48;
lin48= new Line(doc,pta48,ptb48);
doc.addEntity(lin48);
var pta50, ptb50;
pta50= new Vector(-13.6403571711373,311.443793161775);
ptb50=new Vector(-72.5920351206523,397.041448657392);
var lin50;
lin50= new Line(doc,pta50,ptb50);
doc.addEntity(lin50);
}

function output_l3() {
doc.addLayer('sommet',greenpen2);
doc.setActiveLayer('sommet');
var pta27, ptb27;
pta27= new Vector(9.9828047307401,0.702944397926331);
ptb27=new Vector(-0.308936915355105,95.1356652404816);
var lin27;
lin27= new Line(doc,pta27,ptb27);
doc.addEntity(lin27);
var pta31, ptb31;
pta31= new Vector(60.277771382599,0.702944397926331);
ptb31=new Vector(48.8052685851925,105.969761509023);
var lin31;
lin31= new Line(doc,pta31,ptb31);
doc.addEntity(lin31);
var pta35, ptb35;
pta35= new Vector(25.7000051400536,102.315777571487);
ptb35=new Vector(-1.29835618495287,198.591091408705);
var lin35;
lin35= new Line(doc,pta35,ptb35);
doc.addEntity(lin35);
var pta39, ptb39;
pta39= new Vector(-27.2905484231762,191.351233027518);
ptb39=new Vector(-67.6014149642492,277.365817531774);
var lin39;
lin39= new Line(doc,pta39,ptb39);
doc.addEntity(lin39);
var pta43, ptb43;
pta43= new Vector(20.3745483126278,207.352835407226);
ptb43=new Vector(-24.5611220047601,303.235676028596);
var lin43;
lin43= new Line(doc,pta43,ptb43);
doc.addEntity(lin43);
var pta47, ptb47;
pta47= new Vector(-45.2756668054259,292.429029844237);
ptb47=new Vector(-101.989882367813,374.777900757729);
var lin47;
lin47= new Line(doc,pta47,ptb47);
doc.addEntity(lin47);
}

function output_l4() {
doc.addLayer('creux',greenpen2);
doc.setActiveLayer('creux');
var pta29, ptb29;
pta29= new Vector(35.1313425607723,0.702944397926331);
ptb29=new Vector(24.2491955827175,100.552940526687);
var lin29;
lin29= new Line(doc,pta29,ptb29);
doc.addEntity(lin29);
var pta33, ptb33;
pta33= new Vector(1.97732316902909,97.0827942094895);
ptb33=new Vector(-24.3211032589943,190.862147808541);
var lin33;
lin33= new Line(doc,pta33,ptb33);
doc.addEntity(lin33);
var pta37, ptb37;
pta37= new Vector(56.6426323946214,109.141407734106);
ptb37=new Vector(28.7313125497365,208.672321734331);
var lin37;
lin37= new Line(doc,pta37,ptb37);
doc.addEntity(lin37);
var pta41, ptb41;
pta41= new Vector(-3.45700069006114,199.352369713277);
ptb41=new Vector(-46.0803660847512,290.301289177839);
var lin41;
lin41= new Line(doc,pta41,ptb41);
doc.addEntity(lin41);
var pta45, ptb45;
pta45= new Vector(-66.064584622824,279.93361391516);
ptb45=new Vector(-121.308467755301,360.147569240185);
var lin45;
lin45= new Line(doc,pta45,ptb45);
doc.addEntity(lin45);
var pta49, ptb49;
pta49= new Vector(-18.1596882733488,308.727397708228);
ptb49=new Vector(-76.7917286573374,393.860941002127);
var lin49;
lin49= new Line(doc,pta49,ptb49);
doc.addEntity(lin49);
}

function diagonals() {
doc.addLayer('diagonals',greypen1);
doc.setActiveLayer('diagonals');
var ptia28, ptib28;
ptia28= new Vector(9.98280429840088,0.702944397926331);
ptib28=new Vector(15.0125122070312,0.702944397926331);
var ilin28;
ilin28= new Line(doc,ptia28,ptib28);
doc.addEntity(ilin28);
var ptia30, ptib30;
ptia30= new Vector(35.1313438415527,0.702944397926331);
ptib30=new Vector(40.1610488891602,0.702944397926331);
var ilin30;
ilin30= new Line(doc,ptia30,ptib30);
doc.addEntity(ilin30);
var ptia32, ptib32;
ptia32= new Vector(60.2777709960938,0.702944397926331);
ptib32=new Vector(65.3074798583984,0.702944397926331);
var ilin32;
ilin32= new Line(doc,ptia32,ptib32);
doc.addEntity(ilin32);
var ptia40, ptib40;
ptia40= new Vector(-27.290548324585,191.351226806641);
ptib40=new Vector(-22.5238380432129,192.951461791992);
var ilin40;
ilin40= new Line(doc,ptia40,ptib40);
doc.addEntity(ilin40);
var ptia42, ptib42;
ptia42= new Vector(-3.45700073242188,199.35237121582);
ptib42=new Vector(1.30970883369446,200.952590942383);
var ilin42;
ilin42= new Line(doc,ptia42,ptib42);
doc.addEntity(ilin42);
var ptia44, ptib44;
ptia44= new Vector(20.374547958374,207.352828979492);
ptib44=new Vector(25.1412582397461,208.953063964844);
var ilin44;
ilin44= new Line(doc,ptia44,ptib44);
doc.addEntity(ilin44);
var ptja28, ptjb28;
ptja28= new Vector(-0.308936923742294,95.1356658935547);
ptjb28=new Vector(4.60268974304199,96.219123840332);
var jlin28;
jlin28= new Line(doc,ptja28,ptjb28);
doc.addEntity(jlin28);
var ptja30, ptjb30;
ptja30= new Vector(24.249195098877,100.552940368652);
ptjb30=new Vector(29.1608219146729,101.63639831543);
var jlin30;
jlin30= new Line(doc,ptja30,ptjb30);
doc.addEntity(jlin30);
var ptja32, ptjb32;
ptja32= new Vector(48.8052673339844,105.969764709473);
ptjb32=new Vector(53.7168960571289,107.053215026855);
var jlin32;
jlin32= new Line(doc,ptja32,ptjb32);
doc.addEntity(jlin32);
var ptja40, ptjb40;
ptja40= new Vector(-67.6014175415039,277.365814208984);
ptjb40=new Vector(-63.2972068786621,279.952911376953);
var jlin40;
jlin40= new Line(doc,ptja40,ptjb40);
doc.addEntity(jlin40);
var ptja42, ptjb42;
ptja42= new Vector(-46.0803642272949,290.301300048828);
ptjb42=new Vector(-41.7761573791504,292.888397216797);
var jlin42;
jlin42= new Line(doc,ptja42,ptjb42);
doc.addEntity(jlin42);
var ptja44, ptjb44;
ptja44= new Vector(-24.5611228942871,303.235687255859);
ptjb44=new Vector(-20.2569122314453,305.822784423828);
var jlin44;
jlin44= new Line(doc,ptja44,ptjb44);
doc.addEntity(jlin44);
}
