// The load both layout generations' mapping forms share.
#include "incoming/CargaMapeamentoXML.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The filter on F.CODIGO_FORNECEDOR drops entities without a supplier, in spite of the outer join.
// SIMPLES_NACIONAL is tested before CONSUMIDOR_FINAL, so a client with both set to 1 gets 2, not
// 1.
constexpr const char* kSqlEmitente = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,
       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2
            WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,
       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE F.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND C.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// Here the outer join holds: an entity that is no supplier is still found, with a Null code.
// Oracle sorts Nulls last, so the first row has the lowest supplier code.
constexpr const char* kSqlEmitentePorCNPJ = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,
       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,
       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2
            WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,
       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE F.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND C.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND E.CPF_CNPJ = :CNPJ
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlUFEmpresa = R"sql(
SELECT UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlParametrosMateriais = R"sql(
SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Indexed by NATUREZA_ESTABELECIMENTO, so the order of the names is fixed by the stored codes.
const char* const kNaturezas[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico",
                                  "Importador"};
// Indexed by the 0, 1 or 2 that the issuer statements compute; for the supplier side they yield
// only 0 or 2.
const char* const kEnquadramentos[] = {"Nulo", "Consumidor", "Simples Nacional"};

// The array arrives as a bare pointer, so `quantos` has to match its length. A code outside it
// gives an empty text: with five names, 4 is the last valid code and 5 gives none.
std::string DescricaoCargaMapeamentoXML(const char* const* nomes, int quantos, int codigo) {
  return codigo >= 0 && codigo < quantos ? nomes[codigo] : "";
}

}  // namespace

// Parses the received text into the form and takes the two tax ids from it. It comes before
// LeCabecalho and LeEmitente, which read what it leaves. Any kind other than "NFE" is parsed as a
// CT-e.
template <class Form>
void CargaMapeamentoXML<Form>::ExecutaWS(Form& f, const std::string& Especie,
                                         const std::string& VersaoNFe,
                                         const std::string& VersaoCTe) {
  const std::string& texto = f.TextoRecebido;
  if (Especie != "NFE") {
    f.DocXMLCTe = LeCTeXML(texto);
    // Versions are compared as text and must be identical. The parsed document is already in the
    // form when this throws, but the tax ids still belong to the previous load.
    if (f.DocXMLCTe.Versao != VersaoCTe)
      throw EXMLDocumento("Versão de XML não suportada! Apenas permitida versão " + VersaoCTe +
                          " do layout do CTe!");
    f.CNPJDestinatario = f.DocXMLCTe.dest.Documento();
    f.CNPJEmitente = f.DocXMLCTe.emit.CNPJ;
  } else {
    f.DocXML = LeNFeXML(texto);
    if (f.DocXML.Versao != VersaoNFe)
      throw EXMLDocumento("Versão de XML não suportada! Apenas permitida versão " + VersaoNFe +
                          " do layout da NFe!");
    f.CNPJDestinatario = f.DocXML.dest.Documento();
    f.CNPJEmitente = f.DocXML.emit.Documento();
  }
}

// Clears what an earlier load left in the form and arranges the screen for the kind in nEspecie,
// which must be set beforehand, as must CodigoEmpresa. The answer and `TipoDocumento` say the same
// thing: true goes with "CTe".
template <class Form>
bool CargaMapeamentoXML<Form>::IniciaCarga(Form& f, std::string& TipoDocumento,
                                           int AlturaGradeCTe) {
  f.contadorTitulos_ = 1;
  f.edt_CategoriaEntrada->Clear();
  f.DataEmissao.clear();
  f.edt_DataEmi->Clear();
  TipoDocumento = f.nEspecie == "NFE" ? "NFe" : "CTe";
  const bool cte = TipoDocumento == "CTe";
  f.cxGrid1->Height = cte ? AlturaGradeCTe : 262;
  // The buttons that add and remove titles are offered for a CT-e only.
  f.btnIncluiTitulo->SetVisible(cte);
  f.btnExcluiTitulo->SetVisible(cte);
  f.q_CategoriaEntrada->Close();
  f.RxMemoryData->EmptyTable();
  f.RxMDistribuicaoCusto->EmptyTable();
  auto q = AbreQuery(kSqlParametrosMateriais, {{"CODIGO_EMPRESA", Variant(f.CodigoEmpresa)}});
  // A company without a parameter row gets 0 for both codes, rather than those of the company
  // loaded before.
  f.CodigoTipoLigacao = q->IsEmpty() ? 0 : q->FieldByName("CODIGO_TIPO_LIGACAO")->AsInteger();
  f.CodigoGrupoTensao = q->IsEmpty() ? 0 : q->FieldByName("CODIGO_GRUPO_TENSAO")->AsInteger();
  return cte;
}

// Amounts and weights remain the document's own text; only the issue date is converted.
TCabecalhoDocumentoXML CabecalhoDocumentoXML(const TNFeXML& n) {
  TCabecalhoDocumentoXML h;
  h.ChaveAcessoNFe = n.Id;
  h.DataEmissao = DataTextoXML(n.ide.dhEmi);
  h.NumeroNota = n.ide.nNF;
  h.Serie = n.ide.serie;
  h.Especie = n.ide.mod;
  h.DespesasAcessorias = n.ICMSTot.vOutro;
  h.ValorTotal = n.ICMSTot.vNF;
  h.Descontos = n.ICMSTot.vDesc;
  h.TotalProdutos = n.ICMSTot.vProd;
  h.ValorIPINota = n.ICMSTot.vIPI;
  h.ValorFrete = n.ICMSTot.vFrete;
  h.SubstituicaoICMS = n.ICMSTot.vST;
  // The weights and kind are those of the last volume.
  for (const TVolumeXML& v : n.transp.vol) {
    // A note without volumes skips the loop and leaves these three as the structure was created.
    h.PesoBruto = v.pesoB;
    h.EspVol = v.esp;
    h.PesoLiquido = v.pesoL;
  }
  h.PlacaTransporte = n.transp.placa;
  h.UFTransportadora = n.transp.transporta.UF;
  return h;
}

// Fills the same structure as the NF-e overload, so the form is served by one routine for both
// kinds.
TCabecalhoDocumentoXML CabecalhoDocumentoXML(const TCTeXML& c) {
  TCabecalhoDocumentoXML h;
  h.ChaveAcessoNFe = c.ChaveAcesso();
  h.DataEmissao = DataTextoXML(c.ide.dhEmi);
  h.NumeroNota = c.ide.nCT;
  h.Serie = c.ide.serie;
  // 57 is the fiscal document model of the CT-e.
  h.Especie = "57";
  // Goods totals have no counterpart here and are given as the text "0", so that they read as
  // amounts and not as blanks.
  h.DespesasAcessorias = h.Descontos = h.TotalProdutos = h.ValorIPINota = h.ValorFrete =
      h.SubstituicaoICMS = "0";
  // The service's price is also the document's total.
  h.ValorTotal = h.valorServico = c.vTPrest;
  h.cMunicipioOrigem = c.ide.cMunIni;
  h.cMunicipioDestino = c.ide.cMunFim;
  h.UFIni = c.ide.UFIni;
  h.UFFim = c.ide.UFFim;
  h.PesoBruto = h.EspVol = h.PesoLiquido = "0";
  return h;
}

template <class Form>
void CargaMapeamentoXML<Form>::LeCabecalho(Form& f, bool NFe) {
  // This has to come first: it puts the header into the form, and the total below is taken from
  // there.
  PoeCabecalhoDocumentoXML(
      f, NFe ? CabecalhoDocumentoXML(f.DocXML) : CabecalhoDocumentoXML(f.DocXMLCTe));
  // The amount is parsed in whole cents and divided by 100.0 to keep the fraction: 123456 cents
  // become 1234.56. An empty total counts as 0.
  f.nValotTotalNF = CentavosTextoXML(f.ValorTotal.empty() ? "0" : f.ValorTotal) / 100.0;
}

template <class Form>
void CargaMapeamentoXML<Form>::LeEmitente(Form& f) {
  // A supplier code already in the form wins over the document's tax id. As the code found is
  // stored below, the form must be back at 0 before another issuer can be searched by tax id.
  auto q = f.codigo_fornecedor != 0
               ? AbreQuery(kSqlEmitente, {{"CODIGO_FORNECEDOR", Variant(f.codigo_fornecedor)}})
               : AbreQuery(kSqlEmitentePorCNPJ, {{"CNPJ", Variant(f.CNPJEmitente)}});
  // Thrown before any issuer field is changed.
  if (q->IsEmpty()) throw Exception("Entidade não cadastrada");
  f.IdEntidade = q->FieldByName("ID_ENTIDADE")->AsFloat();
  f.NomeEmitente = q->FieldByName("NOME")->AsString();
  f.UF = q->FieldByName("UF")->AsString();
  // An entity found by tax id that is not a supplier gives 0 here, and all three code fields then
  // take it.
  f.codFornec = ValorOuZero(q->FieldByName("CODIGO_FORNECEDOR")->Value());
  f.codigo_fornecedor = f.codFornecNf = f.codFornec;
  f.NaturezaEstabelecimento = q->FieldByName("NATUREZA_ESTABELECIMENTO")->AsInteger();
  f.EnquadramentoCliente = q->FieldByName("ENQUADRAMENTO_CLIENTE")->AsInteger();
  f.EnquadramentoFornecedor = q->FieldByName("ENQUADRAMENTO_FORNECEDOR")->AsInteger();
  // The descriptions come from the codes just stored, so they follow them; the counts 5 and 3 are
  // the lengths of the name arrays.
  f.NaturezaEstabelecimentoDescricao =
      DescricaoCargaMapeamentoXML(kNaturezas, 5, f.NaturezaEstabelecimento);
  f.EnquadramentoClienteDescricao =
      DescricaoCargaMapeamentoXML(kEnquadramentos, 3, f.EnquadramentoCliente);
  f.EnquadramentoFornecedorDescricao =
      DescricaoCargaMapeamentoXML(kEnquadramentos, 3, f.EnquadramentoFornecedor);
  f.L_Remetente->Caption = f.NomeEmitente;
}

template <class Form>
void CargaMapeamentoXML<Form>::MostraCabecalho(Form& f) {
  // "//" stands for a document without a date, and only then may the clerk type one. IniciaCarga
  // leaves an empty text instead, which would lock the edit, so LeCabecalho has to run in between.
  if (f.DataEmissao != "//") {
    f.edt_DataEmi->SetText(f.DataEmissao);
    f.edt_DataEmi->SetEnabled(false);
  } else {
    f.edt_DataEmi->SetEnabled(true);
  }
  auto q = AbreQuery(kSqlUFEmpresa, {{"CODIGO_EMPRESA", Variant(f.CodigoEmpresa)}});
  // An unknown company empties the state instead of keeping the previous one.
  f.UfDestinatario = q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
  f.L_Documento->Caption = f.NumeroNota;
  f.L_Valor->Caption = f.ValorTotal;
}

template <class Form>
double CargaMapeamentoXML<Form>::CategoriaDigitada(const Form& f) {
  // Dots are thousands separators and are removed first: "1.234" gives 1234. Blank or non-numeric
  // text gives 0.
  return StrToFloatDef(StringReplace(Trim(f.edt_CategoriaEntrada->Text()), ".", "", true, false),
                       0);
}

template <class Form>
std::string CargaMapeamentoXML<Form>::DescricaoCategoria(const Form& f) {
  // The query is closed by IniciaCarga, so it is tested for being open before its row is read; no
  // category chosen gives an empty text.
  return f.q_CategoriaEntrada->Active() && !f.q_CategoriaEntrada->IsEmpty()
             ? f.q_CategoriaEntrada->FieldByName("DESCRICAO")->AsString()
             : std::string();
}

// Without a chosen category the note does not count as a return.
template <class Form>
bool CargaMapeamentoXML<Form>::Devolucao(const Form& f) {
  return f.q_CategoriaEntrada->Active() && !f.q_CategoriaEntrada->IsEmpty() &&
         f.q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1;
}

template <class Form>
void CargaMapeamentoXML<Form>::AplicaRegraPreenchimento(Form& f) {
  int categoria = 0;
  // Blank text, text that is no integer and 0 all count as no category.
  const bool semCategoria =
      !TryStrToInt(Trim(f.edt_CategoriaEntrada->Text()), categoria) || categoria == 0;
  // The notice stays while either is missing: a date with category 0 still shows it, and it goes
  // once both are filled.
  f.lbPreenchimento->SetVisible(Trim(f.edt_Data->Text()).empty() || semCategoria);
}

// The member templates are defined in this source only, so each form type that uses them needs its
// own instantiation here, or its calls fail to link.
template struct CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
template struct CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace vorta
