// The records of one note, for every kind: each kind's queries give the
// same column names, and the kind says which groups it writes.
#include "edocs/nfe_text/U_NFe/Texto.h"
#include "edocs/nfe_text/U_NFe/Tipos.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta::nfe_texto {

namespace {

// Builds the text of one note as a series of lettered records, written in order into one Registros
// and returned as a string. RegistrosNota reads the note from the row where nf stands, so the
// caller must position it and keep it there, and runs further queries for the referenced notes and
// the items. The kind object decides what varies: its queries, whether there are references or
// invoice records, and the heading of the additional information. Referenciadas does two jobs at
// once, writing its records and returning a sentence that travels on to the closing Z record.
double NumNota(const TDataSet& d, const char* nome) { return ValorOuZero(Col(d, nome)); }

// Full stops go as well as hyphens and spaces: "ABC-1.234" becomes "ABC1234".
std::string SemTracoEspaco(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '-' && c != ' ' && c != '.') r += c;
  return r;
}

// The notes this one refers to, each as B13 (by its access key) or B14 (by
// its figures), and the text that names them in the additional information.
std::string Referenciadas(Registros& r, const TipoNota& tipo, const TDataSet& nf) {
  // A kind with no query for references writes no B13 or B14 and adds no sentence.
  if (!tipo.sqlReferenciadas) return "";
  auto refs = Passo(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ", [&] {
    return AbreQuery(tipo.sqlReferenciadas, {{"SEQUENCIAL_NOTA", Col(nf, "SEQUENCIAL_NOTA")}});
  });
  if (refs->IsEmpty()) return "";
  for (refs->First(); !refs->Eof(); refs->Next()) {
    const TDataSet& n = *refs;
    // The access key wins when there is one. Otherwise the figures identify the note, and an empty
    // number is passed on as empty text, not formatted as "0".
    if (!Trim(Txt(n, "refNFe")).empty())
      r.linha("B13", {Trim(Txt(n, "refNFe"))});
    else
      r.linha("B14", {Campo(Col(n, "cUF")), Campo(Col(n, "AAMM")), Campo(Col(n, "CNPJ")),
                      Campo(Col(n, "mod")), Campo(Col(n, "serie")),
                      Campo(Variant(Txt(n, "nNF").empty() ? std::string()
                                                          : FormatFloat("0", NumNota(n, "nNF"))))});
  }
  const std::string codigo = tipo.codigo;
  // The loop above left the dataset at its end, so it must go back before a column is read. The
  // first reference alone decides the opening words for the whole list.
  refs->First();
  const std::string primeira = Txt(*refs, "tipo");
  std::string texto;
  // Kind "DS" has its opening whatever the reference type. For "A" a first type "D" means a
  // return; a first type "C" gives the complementary wording for "A" and for the other kinds.
  if (codigo == "DS")
    texto = "Entrada devolução referente a:";
  else if (codigo == "A" && primeira == "D")
    texto = "Saída devolução referente a:";
  else if (primeira == "C")
    texto = "Nota Complementar referente a:";
  // Other kinds stop at the opening words. Each piece starts with its own space, so two references
  // simply run on: " Nota fiscal Nro. 118 emitida em: ..." and then " Nota fiscal Nro. 120 ...".
  if (codigo == "DS" || codigo == "A")
    for (refs->First(); !refs->Eof(); refs->Next())
      texto += " Nota fiscal Nro. " + FormatFloat("0", NumNota(*refs, "nNF")) +
               " emitida em: " + Txt(*refs, "emissao");
  return texto;
}

}  // namespace

// nNF comes apart from nf because gerarNFe may have replaced the number stored in the row.
// infAdicional is taken by value since it is extended here before it is written.
std::string RegistrosNota(const TipoNota& tipo, const TDataSet& nf, const Parametros& p, double nNF,
                          std::string infAdicional) {
  Registros r;
  const std::string chave = Txt(nf, "CHAVE_ACESSO");
  const bool estrangeiro = Txt(nf, "TIPO_PESSOA") == "E";
  r.linha("A", {Campo(Col(nf, "versao")), "NFe" + chave});
  // The check digit is the 44th and last character of the access key, index 43. The length test
  // yields a blank for a shorter key and keeps substr from throwing on an empty one.
  r.linha("B", {Campo(Col(nf, "cUF")), Zeros(Txt(nf, "SEQUENCIAL_NOTA"), 9),
                Campo(Col(nf, "natOp")), Campo(Col(nf, "indPag")), Campo(Col(nf, "mod")),
                Campo(Col(nf, "serie")), FormatFloat("0", nNF), Campo(Col(nf, "dEmi")),
                Campo(Col(nf, "dSaiEnt")), Campo(Col(nf, "tpNF")), Campo(Col(nf, "cMunFG")),
                Campo(Col(nf, "tpImp")), "1", chave.size() >= 44 ? chave.substr(43, 1) : " ",
                Campo(Col(nf, "tpAmb")), Campo(Col(nf, "finNFe")), "3", Campo(Col(nf, "verProc"))});
  // The referenced notes join the additional information once written.
  const std::string referenciadas = Referenciadas(r, tipo, nf);
  // With no references the outer Trim removes the joining space. The length is cut again because
  // the caller's cut came before this text was added.
  if (tipo.sqlReferenciadas)
    infAdicional = Copy(Trim(Trim(infAdicional) + " " + Trim(referenciadas)), 1, 4344);
  // CNAE accompanies the municipal registration: without IM it is written blank even if the row
  // has one.
  const bool comIM = !Txt(nf, "IM").empty();
  r.linha("C", {Campo(Col(nf, "xNome")), Campo(Col(nf, "xFant")), Campo(Col(nf, "IE")), " ",
                Campo(Col(nf, "IM")), comIM ? Campo(Col(nf, "CNAE")) : " "});
  r.linha("C02", {Zeros(Txt(nf, "CNPJ"), 14)});
  r.linha("C05", {Campo(Col(nf, "xLgr")), Txt(nf, "nro").empty() ? "SN" : Txt(nf, "nro"), " ",
                  Campo(Col(nf, "xBairro")), Campo(Col(nf, "cMun")),
                  Campo(Variant(IniciaisMaiusculas(Txt(nf, "xMun")))), Campo(Col(nf, "UF")),
                  Campo(Col(nf, "CEP")), "1058", "BRASIL", Fone(Col(nf, "fone"))});

  // Recipient: an agricultural company's note goes to the client's farm when
  // it names one; the name stays the client's.
  const bool fazenda =
      Txt(nf, "RAMO_ATIVIDADE") == "AGRI" && !Txt(nf, "ID_PROPRIEDADE_RURAL").empty();
  // The farm changes the state registration here and the address in E05; the document number below
  // remains the client's.
  r.linha("E", {Campo(Col(nf, "xNomedest")), Campo(Col(nf, fazenda ? "IE_PROPRIEDADE" : "IEdest")),
                Campo(Col(nf, "ISUF"))});
  // Also used by the G record and, in one case, for the carrier.
  const std::string doc = Txt(nf, "CNPJdest");
  // Everyone but type "J" goes to E03: a foreigner with a blank, others padded to 11 digits, so
  // "1234567890" becomes "01234567890".
  if (Txt(nf, "TIPO_PESSOA") == "J")
    r.linha("E02", {Zeros(doc, 14)});
  else
    r.linha("E03", {estrangeiro ? " " : Campo(Variant(Zeros(doc, 11)))});
  const std::string paisCodigo = Txt(nf, "cPaisdest");
  const std::string pais = paisCodigo == "-1" ? " " : Campo(Col(nf, "cPaisdest"));
  // The farm is tested before the foreign case, so its own city and state are written. It has no
  // number or district column in use, hence the fixed words, and the country is still the
  // client's.
  if (fazenda)
    r.linha("E05", {Campo(Col(nf, "ENDERECO_PROPRIEDADE")), "SN", " ", "Sem bairro",
                    Campo(Col(nf, "MUNICIPIO_PROPRIEDADE")),
                    Campo(Variant(IniciaisMaiusculas(Txt(nf, "CIDADE_PROPRIEDADE")))),
                    Campo(Col(nf, "UF_PROPRIEDADE")), Campo(Col(nf, "CEP_PROPRIEDADE")), pais,
                    Campo(Col(nf, "xPaisdest")), Fone(Col(nf, "FONE_PROPRIEDADE"))});
  else
    r.linha(
        "E05",
        {Campo(Col(nf, "xLgrdest")), Txt(nf, "nrodest").empty() ? "SN" : Txt(nf, "nrodest"), " ",
         Campo(Col(nf, "xBairrodest")), estrangeiro ? "9999999" : Campo(Col(nf, "cMundest")),
         estrangeiro ? tipo.exterior : Campo(Variant(IniciaisMaiusculas(Txt(nf, "xMundest")))),
         estrangeiro ? "EX" : Campo(Col(nf, "UFdest")), Campo(Col(nf, "CEPdest")), pais,
         Campo(Col(nf, "xPaisdest")), Fone(Col(nf, "fonedest"))});
  // Written when the note names a delivery place. The document is the recipient's again, and a
  // foreign recipient gets the same fixed city code and "EX" as in E05.
  if (!Txt(nf, "SEQUENCIAL_LOCAL_ENTREGA").empty())
    r.linha("G",
            {Txt(nf, "TIPO_PESSOA") == "J" ? Zeros(doc, 14) : (estrangeiro ? " " : Zeros(doc, 11)),
             Campo(Col(nf, "xLgrentr")), Campo(Col(nf, "nroentr")), " ",
             Campo(Col(nf, "xBairroentr")), estrangeiro ? "9999999" : Campo(Col(nf, "cMunentr")),
             estrangeiro ? "Exterior" : Campo(Col(nf, "xMunentr")),
             estrangeiro ? "EX" : Campo(Col(nf, "UFentr"))});

  // Items
  const bool icmsNotaZero = NumNota(nf, "vICMS") == 0;
  auto itens = Passo(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
    return AbreQuery(tipo.sqlItens, {{"SEQUENCIAL_NOTA", Col(nf, "SEQUENCIAL_NOTA")}});
  });
  int nItem = 0;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const TDataSet& i = *itens;
    ++nItem;
    const bool porUnidade = Txt(i, "TIPO_UNIDADE_MEDIDA") == "U";
    const bool semUnidade = Txt(i, "CODIGO_UNIDADE_MEDIDA").empty();
    const double vu = NumNota(i, "VALOR_UNITARIO");
    // Lines not sold by unit fall back to the weight when they have no unit of measure; in the
    // other cases QUANTIDADE is used.
    const double qtd = porUnidade ? NumNota(i, "QUANTIDADE")
                                  : (semUnidade ? NumNota(i, "PESO") : NumNota(i, "QUANTIDADE"));
    Variant qCom = Variant(qtd);
    if (!porUnidade && !Col(i, "PESO_LOTE").IsNull()) qCom = Col(i, "PESO_LOTE");
    const double pauta = NumNota(i, "PRECO_PAUTA");
    // A price floor of 12.50 against a unit price of 10.00 produces the message; a floor of zero
    // or a price equal to it leaves a blank.
    r.linha("H", {std::to_string(nItem), pauta > 0 && vu < pauta
                                             ? "Pauta Fiscal: Prod.: " + Txt(i, "cProd") +
                                                   " Valor Pauta: " + Valor2(Variant(pauta)) + "."
                                             : " "});
    // A kind whose lines have no classification gives a blank of its own.
    const std::string ncm = Txt(i, "NCM") == " " ? " " : Zeros(SomenteNumeros(Txt(i, "NCM")), 8);
    // A kind whose lines carry their own total writes it as it stands.
    const double vProd =
        Col(i, "VPROD").IsNull()
            ? RoundHalfAwayFromZero(qtd * (vu - vu * NumNota(i, "DESCONTO") / 100), 2)
            : NumNota(i, "VPROD");
    const double vDesc = NumNota(i, "VDESC");
    // Without a VPROD of its own, a line's total takes the percentage off the unit price and
    // rounds once at the end: 3 at 10.00 less 5% gives 28.50. The quantity is appended to the
    // description, without trailing zeros, as in "(2.5)".
    r.linha("I", {Campo(Col(i, "cProd")), " ",
                  Campo(Variant(Txt(i, "DESCRICAO") + " (" +
                                FormatFloat("0.####", NumNota(i, "QUANTIDADE")) + ")")),
                  ncm, " ", " ", Campo(Variant(Zeros(Txt(i, "CFOP"), 4))), Campo(Col(i, "UNIDADE")),
                  Valor4(qCom), Valor4(Col(i, "VALOR_UNITARIO")), Valor2(Variant(vProd)), " ",
                  Campo(Col(i, "UNIDADE")), Valor4(Variant(qtd)), Valor4(Col(i, "VALOR_UNITARIO")),
                  " ", " ", vDesc == 0 ? " " : Valor2(Variant(vDesc))});
    r.linha("M");
    // Must stay inside the loop, right after M, so that the taxes follow the item they belong to.
    GruposImpostos(r, i, p, icmsNotaZero);
  }

  // Totals
  r.linha("W");
  // The parameter blanks the freight column alone; the note total vNF is written as the query
  // gives it.
  r.linha("W02", {Valor2(Col(nf, "vBC_ICMS")), Valor2(Col(nf, "vICMS")),
                  Valor2(Col(nf, "vBCST_ICMS")), Valor2(Col(nf, "vST")), Valor2(Col(nf, "vProd")),
                  p.exibeValorFrete == 0 ? " " : Valor2(Col(nf, "FRETE")), " ",
                  Valor2(Col(nf, "vDesc")), " ", Valor2(Col(nf, "vIPI")), Valor2(Col(nf, "vPIS")),
                  Valor2(Col(nf, "vCOFINS")), Valor2(Col(nf, "vOutro")), Valor2(Col(nf, "vNF"))});

  // Transport
  const std::string tipoFrete = Txt(nf, "TIPO_FRETE");
  // Anything other than "C", an empty type included, is written as "1".
  r.linha("X", {tipoFrete == "C" ? "0" : "1"});
  const std::string cnpjTrans = Txt(nf, "CNPJ_TRANS");
  // A 14-character document marks the carrier as a company. The state registration is kept for
  // companies alone, and the word "ISENTO" is turned into an empty value.
  const bool transEmpresa = cnpjTrans.size() == 14;
  std::string ieTrans = transEmpresa ? Txt(nf, "IE_TRANS") : "";
  if (ieTrans == "ISENTO") ieTrans = "";
  std::string endereco = Txt(nf, "xEnder_TRANS");
  if (!Txt(nf, "NRO_TRANS").empty()) endereco += ", " + Txt(nf, "NRO_TRANS");
  r.linha("X03", {Campo(Col(nf, "xNome_TRANS")), Campo(Variant(ieTrans)), Campo(Variant(endereco)),
                  Campo(Col(nf, "UF_TRANS")), Campo(Col(nf, "xMun_TRANS"))});
  // Exactly one record comes out of this chain. A carrier on file without a document borrows one:
  // the recipient's when the freight type is "F", the issuer's CNPJ otherwise.
  if (Txt(nf, "SEQUENCIAL_TRANSPORTADORA").empty())
    r.linha("X05", {" "});
  else if (transEmpresa)
    r.linha("X04", {cnpjTrans});
  else if (!cnpjTrans.empty())
    r.linha("X05", {Zeros(cnpjTrans, 11)});
  else if (tipoFrete == "F")
    r.linha(Txt(nf, "TIPO_PESSOA") == "J" ? "X04" : "X05",
            {Txt(nf, "TIPO_PESSOA") == "J" ? Zeros(doc, 14) : Campo(Variant(doc))});
  else
    r.linha("X04", {Zeros(Txt(nf, "CNPJ"), 14)});
  r.linha("X18",
          {Campo(Variant(SemTracoEspaco(Txt(nf, "placa")))), Campo(Col(nf, "UF_placa")), " "});
  // Outgoing and incoming kinds each have their own switch; when it is off both weights are blank,
  // but volumes, kind and brand are still written.
  const bool pesos = (tipo.saida ? p.exibePesoSaida : p.exibePesoEntrada) != 0;
  r.linha("X26", {Campo(Variant(Txt(nf, "qVol").empty() ? std::string()
                                                        : FormatFloat("0", NumNota(nf, "qVol")))),
                  Campo(Col(nf, "esp")), Campo(Col(nf, "marca")), " ",
                  pesos ? Peso(Col(nf, "pesoL"), p.casaDecimalPeso) : " ",
                  pesos ? Peso(Col(nf, "pesoB"), p.casaDecimalPeso) : " "});
  // Only a shipment's note carries its seal.
  if (&tipo == &TipoFaturamento()) r.linha("X33", {Campo(Col(nf, "nLacre"))});

  // Optional per kind. It gets nNF so that it works with the number already written in B, and its
  // records fall between transport and Z.
  if (tipo.fatura) tipo.fatura(r, nf, nNF);

  // Additional information
  std::string fisco = TiraEspacos(Copy(SemQuebras(Txt(nf, "OBSERVACOES")), 1, 255));
  // The kind's heading goes straight in front of infAdicional with no separator, after the 4344
  // cut. For fisco, line breaks are dealt with before the cut to 255 and spaces after it, so the
  // result can be shorter.
  r.linha("Z", {Campo(Variant(fisco)), Campo(Variant(tipo.cabecalho(nf, p) + infAdicional))});
  return r.texto();
}

}  // namespace vorta::nfe_texto
