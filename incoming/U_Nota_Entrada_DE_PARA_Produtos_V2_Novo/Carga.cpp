// Binding the document, loading its header, issuer, proposed titles and
// referenced documents, and the category exit that starts the mapping.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "incoming/CargaMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The plant's own electronic note a CT-e carries, by its key.
constexpr const char* kSqlBuscaNfe = R"sql(
SELECT ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO,
       DATA_EMISSAO
  FROM VORTA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
)sql";

using Carga = CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const std::string& sEspecie) {
  Carga::ExecutaWS(*this, sEspecie, "3.10", "2.00");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
  const bool cte = Carga::IniciaCarga(*this, vTipoDocumento, 135);
  RxMemoryOrdemCompra->EmptyTable();

  Carga::LeCabecalho(*this, !cte);
  gbOrdemCompra->SetVisible(!cte);
  btnPreview->SetVisible(!cte);
  gbDocumentosReferenciados->SetVisible(cte);
  Carga::LeEmitente(*this);
  Carga::MostraCabecalho(*this);

  PropoeTitulos();
  RxMemoryDocRelacionados->EmptyTable();
  if (cte) CarregaDocumentosRelacionados();
  OrdenaItens();
  Confere = true;
  AplicaRegraPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PropoeTitulos() {
  RxMTitulos->EmptyTable();
  contadorTitulos_ = 1;
  if (vTipoDocumento == "NFe") {
    for (const TDuplicataXML& dup : DocXML.cobr.dup)
      AdicionaTitulo(ValorTextoXML(dup.vDup), dup.nDup, VencimentoXML(dup.dVenc), NomeEmitente, 0);
    return;
  }
  geraTitulosAutomaticos();
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::VencimentoXML(const std::string& Data) {
  const TDateTime d = DataXML(Data);
  return d.Value == 0 ? Variant() : Variant(d);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AdicionaTitulo(double Valor,
                                                              const std::string& Numero,
                                                              const Variant& Vencimento,
                                                              const std::string& Razao,
                                                              int Aprovado) {
  propondoTitulos_ = true;
  ScopeExit fim([this] { propondoTitulos_ = false; });
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(Razao);
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(Numero);
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(Valor));
  RxMTitulos->FieldByName("DataVencimento")->SetValue(Vencimento);
  RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(contadorTitulos_++));
  RxMTitulos->FieldByName("Aprovado")->SetValue(Variant(Aprovado));
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos() {
  if (vTipoDocumento != "CTe") return;
  RxMTitulos->EmptyTable();
  contadorTitulos_ = 1;
  const double categoria = ValorOuZero(SeqCategoriaEntrada);
  auto regras = RegrasFreteTransportadoraXML(codFornec, categoria);
  const bool automatico =
      !regras->IsEmpty() && regras->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
  btnIncluiTitulo->SetEnabled(!automatico);
  btnExcluiTitulo->SetEnabled(!automatico);
  viewTitulos->OptionsData.Editing = !automatico;
  const std::string razao =
      regras->IsEmpty() ? NomeEmitente : regras->FieldByName("RAZAO_SOCIAL")->AsString();
  const Variant emissao = VencimentoXML(DocXMLCTe.ide.dhEmi);
  if (!automatico) {
    // The instalments after the invoice split its value, each with its own
    // value and due date; an invoice without instalments is one title of
    // its original value. Taking both would bill the freight twice.
    const TCobrancaXML& cobr = DocXMLCTe.cobr;
    if (!cobr.TemFatura) return;
    if (cobr.dup.empty())
      AdicionaTitulo(ValorTextoXML(cobr.fat.vOrig), NumeroNota, emissao, razao, 0);
    for (const TDuplicataXML& dup : cobr.dup) {
      const Variant vencimento = VencimentoXML(dup.dVenc);
      AdicionaTitulo(ValorTextoXML(dup.vDup), NumeroNota,
                     vencimento.IsNull() ? emissao : vencimento, razao, 0);
    }
    return;
  }
  // The carrier's instalments share the freight; the last one takes what
  // the others left, so the titles always add up to the total.
  const int64_t total = CentavosTextoXML(ValorTotal.empty() ? "0" : ValorTotal);
  int64_t soma = 0;
  for (regras->First(); !regras->Eof(); regras->Next()) {
    const int numero = regras->FieldByName("NUMERO")->AsInteger();
    const int ultima = regras->FieldByName("ULTIMA_PARCELA")->AsInteger();
    int64_t parcela;
    if (numero == ultima) {
      parcela = total - soma;
    } else {
      // Worked in whole numbers, so that a half cent is a half (50 % of
      // 404,45 is 202,23): the percentage as ten-thousandths of a percent.
      const double percentual = ValorOuZero(regras->FieldByName("PERCENTUAL")->Value());
      const auto fracao = static_cast<int64_t>(RoundHalfAwayFromZero(percentual * 10000.0, 0));
      const int64_t produto = total * fracao;
      const int64_t divisor = 1000000;
      parcela = produto / divisor;
      const int64_t resto = produto % divisor;
      if (2 * (resto < 0 ? -resto : resto) >= divisor) parcela += produto < 0 ? -1 : 1;
      soma += parcela;
    }
    if (parcela <= 0) continue;
    // The first of several instalments is approved at once, whatever the
    // carrier's approval criterion.
    const bool aprovado = numero == 1 && ultima > 1;
    Variant vencimento = emissao;
    if (!emissao.IsNull())
      vencimento = Variant(TDateTime{emissao.AsDateTime().Value +
                                     ValorOuZero(regras->FieldByName("DIAS_VENCIMENTO")->Value())});
    AdicionaTitulo(static_cast<double>(parcela) / 100.0, NumeroNota, vencimento, razao,
                   aprovado ? 1 : 0);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick(TObject*) {
  if (vTipoDocumento != "CTe" || !btnIncluiTitulo->Enabled()) return;
  AdicionaTitulo(0, "0", VencimentoXML(DocXMLCTe.ide.dhEmi), L_Remetente->Caption, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbExcluirTituloClick(TObject*) {
  if (vTipoDocumento != "CTe" || !btnExcluiTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDocumentosRelacionados() {
  TMemTable* d = RxMemoryDocRelacionados;
  for (const TNotaPapelXML& nf : DocXMLCTe.DocumentosNormal.infNF) {
    d->Append();
    d->FieldByName("DataEmissao")->SetAsString(DataTextoXML(nf.dEmi));
    d->FieldByName("serie")->SetAsString(nf.serie);
    d->FieldByName("Nota")->SetValue(Variant(StrToFloatDef(nf.nDoc, 0)));
    d->FieldByName("Mod")->SetAsString(nf.mod);
    d->FieldByName("Valor")->SetAsString(nf.vNF.empty() ? "0" : nf.vNF);
    if (nf.mod == "01" || nf.mod == "1")
      d->FieldByName("especie")->SetAsString("NF");
    else if (nf.mod == "04" || nf.mod == "4")
      d->FieldByName("especie")->SetAsString("NFP");
    d->Post();
  }
  for (const std::string& chave : DocXMLCTe.DocumentosNormal.infNFe) {
    auto q = AbreQuery(kSqlBuscaNfe, {{"CHAVE_ACESSO", Variant(chave)},
                                      {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    d->Append();
    d->FieldByName("chaveacesso")->SetAsString(chave);
    if (!q->IsEmpty()) {
      d->FieldByName("DataEmissao")->SetAsString(q->FieldByName("DATA_EMISSAO")->AsString());
      d->FieldByName("serie")->SetAsString(q->FieldByName("SERIE")->AsString());
      d->FieldByName("Nota")->SetValue(q->FieldByName("NUMERO_DOCUMENTO")->Value());
    }
    d->FieldByName("especie")->SetAsString("NFe");
    d->FieldByName("Mod")->SetAsString("NFe");
    d->Post();
  }
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CategoriaDigitada() const {
  return Carga::CategoriaDigitada(*this);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DescricaoCategoria() const {
  return Carga::DescricaoCategoria(*this);
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Devolucao() const { return Carga::Devolucao(*this); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegraPreenchimento() {
  Carga::AplicaRegraPreenchimento(*this);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = false;
  vDataImpostoEntradaAutomatico = Variant();
  if (ImpostoEntradaAutomaticoAtivo()) {
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
    TDateTime entrada{};
    vImpostoEntradaAutomatico =
        !vDataImpostoEntradaAutomatico.IsNull() && TryStrToDate(edt_Data->Text(), entrada) &&
        DateOf(entrada) >= DateOf(vDataImpostoEntradaAutomatico.AsDateTime());
  }
  btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  // Under the automatic rules the tax codes and rates are the rules': the
  // clerk does not reach them.
  for (const char* campo :
       {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
        "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Options.Focusing =
        !vImpostoEntradaAutomatico;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_DataPropertiesEditValueChanged(TObject*) {
  AplicaRegraPreenchimento();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject*) {
  const double categoria = CategoriaDigitada();
  lblCategoria->Caption = BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria))
                              .AsString();
  if (categoria > 0) {
    q_CategoriaEntrada->Close();
    q_CategoriaEntrada->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Variant(categoria));
    q_CategoriaEntrada->Open();
    if (q_CategoriaEntrada->IsEmpty()) {
      if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
      RecusaLinha(" - Categoria de entrada não cadastrada", ".:: Informação ::.");
    }
    SeqCategoriaEntrada = Variant(categoria);
    calcula_qtd = q_CategoriaEntrada->FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE")->AsFloat();
    // The first confirmed category maps the items; a later change keeps
    // what the clerk may already have corrected.
    if (old_Categoria == 0) {
      buscaDeParaCategoria();
      carregaOrdensCompraXML();
    }
    // Leaving the field, changed or not, makes the CT-e's titles anew: the
    // clerk gets the document's back that way.
    ConstroiNaSaida(*edt_CategoriaEntrada, [this] { geraTitulosAutomaticos(); });
    HabilitaDesabilitaColunasImpostoAuto();
  }
  AplicaRegraPreenchimento();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, "Descrição", pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

}  // namespace vorta
