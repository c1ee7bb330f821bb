// Binding the document and the first show: header, issuer's entity,
// transport, the proposed payable titles and a CT-e's referenced
// documents; and the readers of an item's taxes.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "incoming/CargaMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlEntidadePorFornecedor = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE F.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND C.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlUFEmpresa = R"sql(
SELECT UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Several register entries may share a CNPJ: the same one is taken on
// every import.
constexpr const char* kSqlEntidadePorCNPJ = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE F.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND C.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND E.CPF_CNPJ = :CNPJ
 ORDER BY E.ID_ENTIDADE, F.CODIGO_FORNECEDOR
)sql";

}  // namespace

Variant TF_Nota_Entrada_DE_PARA_Produtos_V3::ValorOuNulo(const std::string& Texto) {
  return Trim(Texto).empty() ? Variant() : Variant(ValorTextoXML(Texto));
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V3::DataOuNula(const std::string& Texto) {
  TDateTime d{};
  return TryStrToDate(Texto, d) ? Variant(d) : Variant();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::ExecutaWS() {
  const std::string& texto = TextoDocumento;
  if (Dados->RGPTIPO->ItemIndex() == 0) {
    DocXML = LeNFeXML(texto);
    Dados->CNPJDestinatario = DocXML.dest.Documento();
    CNPJEmitente = DocXML.emit.Documento();
  } else {
    DocXMLCTe = LeCTeXML(texto);
    Dados->CNPJDestinatario = DocXMLCTe.dest.Documento();
    CNPJEmitente = DocXMLCTe.emit.CNPJ;
    CNPJEmitenteCTe = TomadorCTe();
  }
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::TomadorCTe() {
  // The reader takes the 3.00 toma3 for toma03 already; the taker's CPF is
  // never read.
  return DocXMLCTe.CNPJTomador(&CNPJTipoCTe);
}

// ---- taxes of one item

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeICMSNFe(const TGrupoImpostoXML& ICMS) {
  const TImpostoLidoXML i = LeImpostoICMSNFe(ICMS);
  CstICMS = i.Situacao;
  AliquotaICMS = i.Aliquota;
  BaseICMS = i.Base;
  ValorICMS = i.Valor;
  AliquotaICMSReducao = i.Reducao;
  AliquotaICMSST = i.AliquotaST;
  BaseICMSST = i.BaseST;
  ValorICMSST = i.ValorST;
  AliquotaICMSReducaoST = i.ReducaoST;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeICMSCTe(const TGrupoImpostoXML& ICMS) {
  const TImpostoLidoXML i = LeImpostoICMSCTe(ICMS);
  CstICMS = i.Situacao;
  AliquotaICMS = i.Aliquota;
  BaseICMS = i.Base;
  ValorICMS = i.Valor;
  AliquotaICMSReducao.clear();
  AliquotaICMSST = i.AliquotaST;
  BaseICMSST = i.BaseST;
  ValorICMSST = i.ValorST;
  AliquotaICMSReducaoST.clear();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeIPINFe(const TGrupoImpostoXML& IPI) {
  const TImpostoLidoXML i = LeImpostoIPI(IPI);
  CstIPI = i.Situacao;
  AliquotaIPI = i.Aliquota;
  BaseIPI = i.Base;
  ValorIPI = i.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeCOFINSNFe(const TGrupoImpostoXML& COFINS) {
  const TImpostoLidoXML i = LeImpostoCOFINS(COFINS);
  CstCOFINS = i.Situacao;
  AliquotaCOFINS = i.Aliquota;
  BaseCOFINS = i.Base;
  ValorCOFINS = i.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LePISNFe(const TGrupoImpostoXML& PIS) {
  const TImpostoLidoXML i = LeImpostoPIS(PIS);
  CstPIS = i.Situacao;
  AliquotaPIS = i.Aliquota;
  BasePIS = i.Base;
  ValorPIS = i.Valor;
}

// ---- the first show

void TF_Nota_Entrada_DE_PARA_Produtos_V3::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_FormatoST->Close();
  Q_FormatoST->Open();
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->Clear();

  const bool nfe = Dados->RGPTIPO->ItemIndex() == 0;
  TipoDocumento = nfe ? "NFe" : "CTe";
  cxGrid1->Height = nfe ? 262 : 210;
  pTituloPagar->SetVisible(!nfe);

  q_CategoriaEntrada->Close();
  Q_Almoxarifado->Close();
  RxMemoryData->EmptyTable();
  RxMDistribuicaoCusto->EmptyTable();
  Q_ParametrosMateriais->Close();
  Q_ParametrosMateriais->ParamByName("codigo_empresa").SetValue(Dados->codEmpresa);
  Q_ParametrosMateriais->Open();
  RxMemoryOrdemCompra->EmptyTable();

  LeCabecalho();
  for (TControl* c : std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra,
                                                      B_LimpaOC, btnPreview})
    c->SetVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);

  auto empresa = AbreQuery(kSqlUFEmpresa, {{"CODIGO_EMPRESA", Dados->codEmpresa}});
  UfEmpresa = empresa->IsEmpty() ? std::string() : empresa->Fields(0)->AsString();
  if (!LeEntidade()) {
    Application().MessageBox("Entidade não cadastrada", "Importação XML", MB_ICONINFORMATION);
    Abort();
  }

  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  L_Documento->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;

  RxMTitulos->EmptyTable();
  RxMemoryDocRelacionados->EmptyTable();
  CarregaTitulos();
  if (!nfe) CarregaDocumentosReferenciados();

  Confere = true;
  if (edt_DataEmi->CanFocus())
    FocaControle(edt_DataEmi);
  else if (edt_Data->CanFocus())
    FocaControle(edt_Data);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::LeCabecalho() {
  if (TipoDocumento == "NFe") {
    PoeCabecalhoDocumentoXML(*this, CabecalhoDocumentoXML(DocXML));
    return;
  }
  PoeCabecalhoDocumentoXML(*this, CabecalhoDocumentoXML(DocXMLCTe));
  ValorIPI = "0";
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::LeEntidade() {
  auto q = codigo_fornecedor != 0
               ? AbreQuery(kSqlEntidadePorFornecedor,
                           {{"CODIGO_FORNECEDOR", Variant(codigo_fornecedor)}})
               : AbreQuery(kSqlEntidadePorCNPJ, {{"CNPJ", Variant(CNPJEmitente)}});
  if (q->IsEmpty()) return false;
  codFornec = ValorOuZero(q->FieldByName("CODIGO_FORNECEDOR")->Value());
  IdEntidade = q->FieldByName("ID_ENTIDADE")->AsFloat();
  codigo_fornecedor = codFornec;
  UF = q->FieldByName("UF")->AsString();
  NomeEntidade = q->FieldByName("NOME")->AsString();
  L_Remetente->Caption = NomeEntidade;
  return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::AdicionaTitulo(const Variant& Valor,
                                                         const std::string& Numero,
                                                         const Variant& Vencimento,
                                                         const std::string& Razao, int Aprovado) {
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(Razao);
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(Numero.substr(0, 7));
  RxMTitulos->FieldByName("Valor")->SetValue(Valor);
  RxMTitulos->FieldByName("DataVencimento")->SetValue(Vencimento);
  RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(contadorTitulos_++));
  RxMTitulos->FieldByName("Aprovado")->SetValue(Variant(Aprovado));
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CarregaTitulos() {
  if (TipoDocumento == "NFe") {
    for (const TDuplicataXML& dup : DocXML.cobr.dup)
      AdicionaTitulo(ValorOuNulo(dup.vDup), dup.nDup, DataOuNula(DataTextoXML(dup.dVenc)),
                     NomeEntidade, 0);
    return;
  }
  TitulosCTe(Variant(ValorOuZero(SeqCategoriaEntrada)), false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CarregaDocumentosReferenciados() {
  const TDocumentosCTeXML& docs = DocXMLCTe.DocumentosNormal;
  for (const TNotaPapelXML& nf : docs.infNF) {
    RxMemoryDocRelacionados->Append();
    RxMemoryDocRelacionados->FieldByName("DataEmissao")->SetAsString(DataTextoXML(nf.dEmi));
    RxMemoryDocRelacionados->FieldByName("serie")->SetAsString(nf.serie);
    RxMemoryDocRelacionados->FieldByName("Nota")->SetValue(ValorOuNulo(nf.nDoc));
    RxMemoryDocRelacionados->FieldByName("Mod")->SetAsString(nf.mod);
    RxMemoryDocRelacionados->FieldByName("Valor")->SetAsString(nf.vNF);
    RxMemoryDocRelacionados->FieldByName("especie")->SetAsString(
        nf.mod == "01" || nf.mod == "1"   ? "NF"
        : nf.mod == "04" || nf.mod == "4" ? "NFP"
                                          : "");
    RxMemoryDocRelacionados->Post();
  }
  for (const std::string& chave : docs.infNFe) {
    Q_BuscaNfe->Close();
    Q_BuscaNfe->ParamByName("chave_acesso").SetValue(Variant(chave));
    Q_BuscaNfe->ParamByName("codigo_empresa").SetValue(Dados->codEmpresa);
    Q_BuscaNfe->Open();
    RxMemoryDocRelacionados->Append();
    RxMemoryDocRelacionados->FieldByName("chaveacesso")->SetAsString(chave);
    if (!Q_BuscaNfe->IsEmpty()) {
      const Variant emissao = Q_BuscaNfe->FieldByName("DATA_EMISSAO")->Value();
      RxMemoryDocRelacionados->FieldByName("DataEmissao")
          ->SetAsString(emissao.IsNull() ? std::string() : DateToStr(emissao.AsDateTime()));
      RxMemoryDocRelacionados->FieldByName("serie")->SetAsString(
          Q_BuscaNfe->FieldByName("SERIE")->AsString());
      RxMemoryDocRelacionados->FieldByName("Nota")->SetValue(
          Q_BuscaNfe->FieldByName("NUMERO_DOCUMENTO")->Value());
    }
    RxMemoryDocRelacionados->FieldByName("especie")->SetAsString("NFe");
    RxMemoryDocRelacionados->FieldByName("Mod")->SetAsString("NFe");
    RxMemoryDocRelacionados->Post();
  }
}

}  // namespace vorta
