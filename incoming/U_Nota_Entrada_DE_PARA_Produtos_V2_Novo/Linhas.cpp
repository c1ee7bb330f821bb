// What the clerk does on the mapped lines: the searches of the grid's
// columns (also by F3), the material chosen or typed and what follows from
// it, the checks of the own CFOP and tax situations as they are typed or
// chosen, and the rate columns each situation unlocks; beside the grid, the
// order search, the DANFE, the rule viewer and the divergence report.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The lookup answers by having a row or not. DerivaMaterialLinha turns text that is no number into
// -1, so a mistyped code is looked up as -1 and takes the same refusal as a blocked material, with
// no separate format check.
constexpr const char* kSqlMaterialAtivo = R"sql(
SELECT CODIGO_MATERIAL FROM VORTA_MAT.V_MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND SITUACAO = 'D'
)sql";

constexpr const char* kSqlAplicacaoDireta = R"sql(
SELECT NVL(APLICACAO_DIRETA, 0) FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// A listed order of the supplier bought through a type-2 request for the
// material makes it a direct application.
constexpr const char* kSqlRequisicaoDireta = R"sql(
SELECT COUNT(*)
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.SOLICITACAO_COMPRA S
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO
   AND S.ANO_PROCESSO = O.ANO_PROCESSO
   AND S.TIPO = 2
   AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlFator = R"sql(
SELECT FATOR_CONVERSAO FATOR FROM VORTA_MAT.V_CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE
)sql";

// Used when verificaRegraCFOP leaves ExisteRegraNFE set: the own CFOP must exist as an entry and
// start with the digit derived from the supplier's CFOP. Otherwise kSqlCfopDaDirecao tests the
// nature's type instead of its first digit.
constexpr const char* kSqlCfopRestrito = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO
   AND OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO
)sql";

constexpr const char* kSqlCfopDaDirecao = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO
   AND OPERACAO = 'E'
   AND TIPO_NATUREZA = :TIPO_NATUREZA
)sql";

// This and the two queries below serve two callers. SituacaoValidate only asks whether a row comes
// back, while SituacaoChange reads the tax type in it, where "1" opens the rate columns of a CT-e.
// Each must therefore keep the single :CODIGO parameter and the tax type as its first column.
constexpr const char* kSqlTributacaoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

// A situation registered without an operation counts as an entry one through the NVL; only those
// marked for another operation are left out. The PIS/COFINS query follows the same rule.
constexpr const char* kSqlTributacaoIpi = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO
   AND NVL(OPERACAO, 'E') = 'E'
)sql";

constexpr const char* kSqlTributacaoPisCofins = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND NVL(OPERACAO, 'E') = 'E'
)sql";

// One row of the table that drives the tax columns: the grid column holding the own situation, the
// query that checks it, the refusal's text and title, and the rate columns that follow it. PIS and
// COFINS share one situation, so that row carries two rates.
struct Situacao {
  const char* coluna;
  const char* sql;
  const char* mensagem;
  const char* titulo;
  std::vector<const char*> aliquotas;
};

const Situacao kSituacoes[] = {
    {"IcmsPara", kSqlTributacaoIcms, " - ICMS inválido.", "ICMS", {"AliquotaIcms"}},
    {"IpiPara", kSqlTributacaoIpi, " - IPI inválido.", "IPI", {"AliquotaIPI"}},
    {"CofinsPara",
     kSqlTributacaoPisCofins,
     " - PIS/Cofins inválido.",
     "PIS/Cofins",
     {"AliquotaPis", "AliquotaCofins"}},
};

// The reference points into the constant table, so it stays valid after the call. CfopPara is not
// in the table and would end in the exception, which is why AtribuiPara sets the CFOP apart before
// coming here.
const Situacao& SituacaoDa(const std::string& Coluna) {
  for (const Situacao& s : kSituacoes)
    if (Coluna == s.coluna) return s;
  throw Exception("Coluna sem situação tributária: " + Coluna);
}

// The grid's columns with a search, and its kind.
const std::pair<const char*, int> kPesquisasLinha[] = {
    {"UnidadeMaterial", 7},
    {"CodigoAlmoxarifado", 5},
};

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaEdicaoLinhas() {
  TcxGridDBTableView* v = cxGrid1DBBandedTableView1;
  // The clerk completes the plant's side; the supplier's is what the
  // document says.
  for (const char* campo :
       {"UnidadeMedida", "ProdutoPara", "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado",
        "AgruparMaterial", "CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI",
        "CofinsPara", "AliquotaPis", "AliquotaCofins"})
    v->GetColumnByFieldName(campo)->Options.Editing = true;
  // The handlers outlive this loop, so each lambda keeps its own copy of the column name and
  // search kind.
  for (auto [campo, tipo] : kPesquisasLinha)
    v->GetColumnByFieldName(campo)->Properties.OnButtonClick = [this, campo = std::string(campo),
                                                                tipo = tipo](TObject*, int) {
      PesquisaColunaLinha(campo, tipo);
    };
  // The line's material changes only once the share being typed is settled.
  v->GetColumnByFieldName("ProdutoPara")->Properties.OnValidate =
      [this](TObject*, const std::string&) { FechaDistribuicaoAberta(); };
  v->GetColumnByFieldName("ProdutoPara")->Properties.OnChange = [this](TObject*) {
    // A typed material re-derives the line, with the orders' say on it.
    TMemTable* r = RxMemoryData;
    if (Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
    // The row is posted first because atualizaItensOrdemCompra walks all the lines and moves the
    // cursor. It comes back to this line by bookmark, and the row is then reopened so that the
    // clerk can go on typing.
    r->Post();
    atualizaItensOrdemCompra();
    r->Edit();
  };
  // Typing the factor recomputes both quantities from the document's own, so repeated corrections
  // do not pile up. With 10 units and a factor of 0.1234567, QuantidadeCompra is 10 and
  // QuantidadeConvertida is 1.235. An emptied factor leaves the earlier quantities as they are.
  v->GetColumnByFieldName("FatorConversao")->Properties.OnChange = [this](TObject*) {
    TMemTable* r = RxMemoryData;
    if (r->FieldByName("FatorConversao")->IsNull()) return;
    const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
    r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
    r->FieldByName("QuantidadeConvertida")
        ->SetValue(Variant(Arredonda(3, qtde * r->FieldByName("FatorConversao")->AsFloat())));
  };
  v->GetColumnByFieldName("CfopPara")->Properties.OnValidate =
      [this](TObject*, const std::string& texto) { RxMemoryDataCfopParaValidate(Trim(texto)); };
  // The check and the consequence are wired apart: OnValidate may refuse the typed text, and
  // OnChange then works from the value already in the row. AtribuiPara repeats the same pair for
  // values set by code.
  for (const Situacao& s : kSituacoes) {
    TcxGridDBColumn* c = v->GetColumnByFieldName(s.coluna);
    c->Properties.OnValidate = [this, coluna = std::string(s.coluna)](TObject*,
                                                                      const std::string& texto) {
      SituacaoValidate(coluna, Trim(texto));
    };
    c->Properties.OnChange = [this, coluna = std::string(s.coluna)](TObject*) {
      SituacaoChange(coluna);
    };
  }
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGrid1DBBandedTableView1EditKeyDown(s, k, sh);
  };
  // The cost panel depends on the line under the cursor, so it is refreshed on each scroll.
  RxMemoryData->AfterScroll = [this](TDataSet&) { MostraDistribuicaoLinha(); };

  // The clerk types a share's account, cost object and value, or searches
  // the codes; the names follow the codes.
  TcxGridDBTableView* d = viewDistribuicao;
  for (const char* campo : {"CodigoContaContabil", "CodigoObjetoCusto", "Valor"})
    d->GetColumnByFieldName(campo)->Options.Editing = true;
  d->GetColumnByFieldName("CodigoContaContabil")->Properties.OnButtonClick = [this](TObject*, int) {
    PesquisaDistribuicao("CodigoContaContabil", 8);
  };
  d->GetColumnByFieldName("CodigoObjetoCusto")->Properties.OnButtonClick = [this](TObject*, int) {
    PesquisaDistribuicao("CodigoObjetoCusto", 9);
  };
  for (const char* campo : {"CodigoContaContabil", "CodigoObjetoCusto"}) {
    TcxGridDBColumn* c = d->GetColumnByFieldName(campo);
    c->Properties.OnValidate = [this, coluna = std::string(campo)](TObject*,
                                                                   const std::string& texto) {
      DistribuicaoCodigoValidate(coluna, Trim(texto));
    };
    c->Properties.OnChange = [this, coluna = std::string(campo)](TObject*) {
      DistribuicaoCodigoChange(coluna);
    };
  }
  LigaF3Grade(cxGridDistribuicao, d);
  // A CT-e's titles are the clerk's to correct unless the carrier's
  // instalments make them (geraTitulosAutomaticos opens and closes the
  // grid); an NF-e's are the document's.
  viewTitulos->OptionsData.Editing = false;
  for (const char* campo : {"Fornecedor", "DataVencimento", "Valor"})
    viewTitulos->GetColumnByFieldName(campo)->Options.Editing = true;
  TcxGridDBColumn* fornecedor = viewTitulos->GetColumnByFieldName("Fornecedor");
  fornecedor->Properties.OnValidate = [this](TObject*, const std::string& texto) {
    TituloFornecedorValidate(Trim(texto));
  };
  fornecedor->Properties.OnChange = [this](TObject*) { RxMTitulosfornecedorChange(); };

  B_OrdemCompra = make<TButton>(this, "B_OrdemCompra", gbOrdemCompra);
  B_OrdemCompra->Caption = "...";
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };
}

// Never returns: a silent import gets an exception carrying the message, since nobody is there to
// answer a box, while the clerk sees the box and Abort then ends the operation without a second
// message. Callers rely on this and put no return after it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RecusaLinha(const std::string& Mensagem,
                                                           const std::string& Titulo) {
  if (ImportacaoSilenciosa) throw Exception(Mensagem);
  Application().MessageBox(Mensagem, Titulo, MB_OK | MB_ICONINFORMATION);
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1EditKeyDown(TObject*,
                                                                                    Word& Key,
                                                                                    TShiftState) {
  // Key 114 is F3. The shortcut works for an NF-e without automatic entry taxes only, and it calls
  // the column's own button handler, so key and button run the same search.
  if (Key != 114 || vTipoDocumento != "NFe" || vImpostoEntradaAutomatico) return;
  TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->FocusedColumn();
  if (coluna && coluna->Properties.OnButtonClick) coluna->Properties.OnButtonClick(coluna, 0);
}

// Returns true when the current line holds an active material and has been derived and posted,
// false when there is no material or it was refused. Callers use false to skip the steps that need
// a material, such as the cost split.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DerivaMaterialLinha() {
  TMemTable* r = RxMemoryData;
  const std::string codigo = Trim(r->FieldByName("ProdutoPara")->AsString());
  // A line not mapped yet has nothing to derive: the save asks for it.
  if (codigo.empty()) return false;
  auto m = AbreQuery(kSqlMaterialAtivo, {{"CODIGO_MATERIAL", Variant(StrToFloatDef(codigo, -1))}});
  if (m->IsEmpty()) {
    // The rejected code is cleared and posted before anything is reported, so the line is left
    // unmapped even when the silent import throws. For the clerk this returns false instead of
    // aborting, which lets the walk in atualizaItensOrdemCompra go on to the remaining lines.
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName("ProdutoPara")->Clear();
    r->FieldByName("DescricaoProdutoPara")->Clear();
    r->Post();
    const std::string mensagem = " - Material não existe ou está bloqueado!";
    if (ImportacaoSilenciosa) throw Exception(mensagem);
    Application().MessageBox(mensagem, "Material", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // The order matters: the material's own data come first, then verificaOrdemCompraDireta sets
  // ordemCompraDireta, which OrigemPelasOrdens reads to choose its query. That last step
  // overwrites the warehouse and the direct application, so the orders win over the material. With
  // no order in the memo, the material's own stay.
  rxmDataProdutoChange();
  verificaOrdemCompraDireta();
  if (temOrdensNoMemo()) OrigemPelasOrdens();
  if (r->State() != dsBrowse) r->Post();
  return true;
}

// Applies the conversion registered for this material and the document's unit: 5 boxes at a factor
// of 12 become 60 in QuantidadeConvertida. When no conversion is found, or its factor is null, the
// line keeps its factor and quantities, and the row's state is not touched.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaFatorConversao(
    const std::string& CodigoMaterial, const std::string& UnidadeDANFE) {
  auto q = AbreQuery(kSqlFator, {{"CODIGO_MATERIAL", Variant(StrToFloatDef(CodigoMaterial, -1))},
                                 {"UNIDADE", Variant(UnidadeDANFE)}});
  if (q->IsEmpty() || q->Fields(0)->IsNull()) return;
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("FatorConversao")->SetValue(q->Fields(0)->Value());
  r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
  r->FieldByName("QuantidadeConvertida")
      ->SetValue(Variant(Arredonda(3, qtde * q->Fields(0)->AsFloat())));
  r->Post();
}

// Follows a material chosen for the current line: derive it, settle whether it is a direct
// application, then propose the cost split. The flag written here replaces the one
// DerivaMaterialLinha left. It is 1 when the material itself is marked so, or when a listed order
// came from a type-2 request.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MaterialEscolhido(const std::string& Codigo) {
  TMemTable* r = RxMemoryData;
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName("ProdutoPara")->SetAsString(Codigo);
  if (!DerivaMaterialLinha()) return;
  const Variant material(StrToFloatDef(Trim(Codigo), -1));
  auto q = AbreQuery(kSqlAplicacaoDireta, {{"CODIGO_MATERIAL", material}});
  int direta = q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
  if (direta == 0 && !RxMemoryOrdemCompra->IsEmpty()) {
    // The query finds the orders through VORTA.CLAUSULA_IN under key 0, so the list has to be in
    // place before it runs. Each entry is cut at the slash: "2023/145" is read as year 2023 and
    // number 145.
    ListaOrdensNaClausula();
    auto s = AbreQuery(kSqlRequisicaoDireta,
                       {{"CODIGO_FORNECEDOR", Variant(codFornec)}, {"CODIGO_MATERIAL", material}});
    // A COUNT always yields one row, so the field is read without the IsEmpty test that the
    // material lookup above needs.
    if (s->Fields(0)->AsInteger() > 0) direta = 1;
  }
  r->Edit();
  r->FieldByName("AplicacaoDireta")->SetValue(Variant(direta));
  r->Post();
  if (direta == 1) {
    // The orders the clerk listed by hand become the ones to split by.
    if (RxMemoryOrdemCompra->IsEmpty())
      for (const std::string& linha : Memo_OrdemCompra->Lines.Items()) {
        if (Trim(linha).empty()) continue;
        RxMemoryOrdemCompra->Append();
        RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(Trim(linha));
        RxMemoryOrdemCompra->Post();
      }
    // Reads the values of the line under the cursor, so it must run while RxMemoryData still
    // stands on the line just changed. If the material already has shares, they are kept and
    // nothing new is proposed.
    distribuiCustoOrdemCompra(Trim(Codigo));
  }
  DescartaDistribuicaoSemLinha();
  MostraDistribuicaoLinha();
}

// Shares are matched by material and not by line, so two lines of the same material show the same
// rows. On a line that is no direct application the panel is only hidden, and the filter last set
// stays on RxMDistribuicaoCusto; code that needs all the shares must lift it first, as
// geraDistribuicaoCustoOrdemCompra does.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MostraDistribuicaoLinha() {
  TMemTable* r = RxMemoryData;
  const bool direta = !r->IsEmpty() && r->FieldByName("AplicacaoDireta")->AsInteger() == 1;
  if (direta) {
    const int material = MaterialComoInteiro(r->FieldByName("ProdutoPara")->AsString());
    // A share being typed for this material stays open while the clerk
    // clicks about its line: filtering again would post it half typed.
    TMemTable* d = RxMDistribuicaoCusto;
    const bool filtrada =
        d->Filtered() && d->Editing() &&
        MaterialComoInteiro(d->FieldByName("ProdutoPara")->AsString()) == material;
    if (!filtrada) {
      // The filter is kept by the table after this method ends, so the material is captured by
      // value.
      d->SetFilter([material](TDataSet& t) {
        return MaterialComoInteiro(t.FieldByName("ProdutoPara")->AsString()) == material;
      });
      d->SetFiltered(true);
    }
  }
  GBDistribuicao->SetVisible(direta);
}

// An empty CFOP passes, and nothing is checked while Confere is off. verificaRegraCFOP runs ahead
// of the test of ExisteRegraNFE, which decides between the two queries.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate(
    const std::string& Cfop) {
  if (!Confere || Cfop.empty()) return;
  verificaRegraCFOP();
  const std::string de = Trim(RxMemoryData->FieldByName("CfopDe")->AsString());
  auto q = ExisteRegraNFE
               ? AbreQuery(kSqlCfopRestrito,
                           {{"CODIGO", Variant(Cfop)},
                            {"DIGITO", Variant(std::string(1, static_cast<char>(de[0] - 4)))}})
               : AbreQuery(kSqlCfopDaDirecao, {{"CODIGO", Variant(Cfop)},
                                               {"TIPO_NATUREZA", Variant(TipoNaturezaOperacao())}});
  if (q->Fields(0)->AsInteger() > 0) return;
  // The direction's own message says more than the generic one.
  validaCfopPorOrigem(de, Cfop);
  if (ImportacaoSilenciosa) throw Exception("CFOP Inválido, ou não cadastrado!");
  ::vorta::Recusa("CFOP Inválido, ou não cadastrado!", mtWarning);
}

// Does for a value set by code what the column's handlers do for a typed one. A refusal leaves by
// exception before the write, so the field keeps its earlier value. The row is left in edit for
// the caller to post.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtribuiPara(const std::string& Coluna,
                                                           const std::string& Codigo) {
  const bool cfop = Coluna == "CfopPara";
  if (cfop)
    RxMemoryDataCfopParaValidate(Trim(Codigo));
  else
    SituacaoValidate(Coluna, Trim(Codigo));
  TMemTable* r = RxMemoryData;
  if (!r->Editing()) r->Edit();
  r->FieldByName(Coluna)->SetAsString(Codigo);
  if (!cfop) SituacaoChange(Coluna);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::SituacaoValidate(const std::string& Coluna,
                                                                const std::string& Codigo) {
  if (!Confere || Codigo.empty()) return;
  const Situacao& s = SituacaoDa(Coluna);
  if (AbreQuery(s.sql, {{"CODIGO", Variant(Codigo)}})->IsEmpty()) RecusaLinha(s.mensagem, s.titulo);
}

// Only a CT-e can open the rate columns, and only with a situation of tax type "1". Any other
// situation, or one not found, sets its rates to 0. For other documents the columns are locked but
// the rates keep their values. The row is not posted here.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::SituacaoChange(const std::string& Coluna) {
  const Situacao& s = SituacaoDa(Coluna);
  TMemTable* r = RxMemoryData;
  bool editavel = false;
  if (vTipoDocumento == "CTe") {
    auto q = AbreQuery(s.sql, {{"CODIGO", r->FieldByName(Coluna)->Value()}});
    editavel = !q->IsEmpty() && q->Fields(0)->AsString() == "1";
    if (!editavel) {
      if (r->State() == dsBrowse) r->Edit();
      for (const char* aliquota : s.aliquotas) r->FieldByName(aliquota)->SetValue(Variant(0.0));
    }
  }
  // The whole column follows the line changed last.
  for (const char* aliquota : s.aliquotas)
    cxGrid1DBBandedTableView1->GetColumnByFieldName(aliquota)->Properties.ReadOnly = !editavel;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick(TObject*) {
  if (vTipoDocumento != "NFe") return;
  VisualizaDanfeXML(CodigoEmpresa, nChaveAcesso);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  // One viewer serves every form that offers it; it outlives this one.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
    // Created without an owner, so closing this form does not destroy it, and the global pointer
    // stays valid for the next form that asks.
    F_Nota_Entrada_Detalhe_Item_RegrasImposto =
        new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
    F_Nota_Entrada_Detalhe_Item_RegrasImposto->SetName("F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  }
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(
      ValorOuZero(r->FieldByName("id_parametro_imp_ent_ICMS")->Value()),
      ValorOuZero(r->FieldByName("id_parametro_imp_ent_IPI")->Value()),
      ValorOuZero(r->FieldByName("id_parametro_imp_ent_PISCOFINS")->Value()));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_NovoClick(TObject*) {
  // Only the company is passed, so the report does not depend on the document or line on screen.
  ImprimeDivergenciasXML(CodigoEmpresa);
}

}  // namespace vorta
