/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 1,25
*
*  1 y=0* x + 0	 : main
*  2 y=0,25* x + 0	 : secondary
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  1 length = 10	 ; border 1
*  1 length = 10	 ; border 2
*
* longueur lignes secondaires
*
*  2 length = 10,3077640533447	 ; secondary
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
var layers=['signature', 'edges', 'links', 'right', 'left', 'top', 'bottom', 'diagonals', ''];
output_l1();
output_l0();

output_l2();

fsignature()
}
function fsignature() {
doc.addLayer('signature',bluepen);
doc.setActiveLayer('signature');
var text;
text = new Text(doc,"from Vemo-Quorel c3.1.2 : <date> ; mycam",'standard',0.0,-5.0,3.0,0.0,1.0,'Top','Left');
doc.addEntity(text);}


function output_l1() {
doc.addLayer('edges',bluepen);
doc.setActiveLayer('edges');


var pta1, ptb1;
pta1= new Vector(0.5,0);
ptb1=new Vector(10.5,0);
var lin1;
lin1= new Line(doc,pta1,ptb1);
doc.addEntity(lin1);
var pta2, ptb2;
pta2= new Vector(0,0);
ptb2=new Vector(10,2.5);
var lin2;
lin2= new Line(doc,pta2,ptb2);
doc.addEntity(lin2);
}

function output_l0() {
doc.addLayer('borders',blackpen1);
doc.setActiveLayer('borders');
var pta3, ptb3;
pta3= new Vector(0.5,1.25);
ptb3=new Vector(10.5,1.25);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
var pta4, ptb4;
pta4= new Vector(0.5,-1.25);
ptb4=new Vector(10.5,-1.25);
var lin4;
lin4= new Line(doc,pta4,ptb4);
doc.addEntity(lin4);
}

function output_l2() {
doc.addLayer('liaisons',greenpen1);
doc.setActiveLayer('liaisons');
var pta3, ptb3;
pta3= new Vector(5.5,0);
ptb3=new Vector(5.5,1.375);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
}
