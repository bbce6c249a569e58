/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 0
*
*  1 y=0* x + 0	 : main
*  2 y=0* x + 10	 : main
*  3 y=20* x + 0	 : secondary
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  2 length = 10	 ; main
*
* longueur lignes secondaires
*
*  3 length = 10.0124921798706	 ; secondary
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; mycam",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges_c1','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges_c1');

addLine(0,0,10,0);
addLine(0,0,0.5,10);
addLayer('edges_c2','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges_c2');
addLine(0,10,10,10);
