/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 0
*
*  1 y=0* x + 0	 : main
*  2 y=1* x + 10	 : main
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  2 length = 14.1421356201172	 ; main
*
* longueur lignes secondaires
*
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; mycam",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges');

addLine(0,0,10,0);
addLine(0,10,10,20);

addLayer('nomatch','green','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('nomatch');
addLine(2,0,2,12);

addLayer('> 0.5','green','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('> 0.5');
addLine(8,0,8,18);
