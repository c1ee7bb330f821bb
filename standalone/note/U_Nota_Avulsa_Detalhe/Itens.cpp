// The items page: opening the item form for an item, the item record's
// defaults and its checks at post, and what follows a saved or deleted item.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Forms.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

// Rubro check in BeforePost uses this too: when IvaVisivel is true the same table is asked and the
// message alone differs.
const char* const kSqlSituacaoTributaria = R"sql(
SELECT /*PRG# 4488*/ DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// The OPERACAO = 'S' filter makes a code registered under another operation come back empty, so
// the post treats it like an unknown code.
const char* const kSqlSituacaoIpi = R"sql(
SELECT /*PRG# 4488*/ DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI
   AND OPERACAO = 'S'
)sql";

// One table serves both PIS and COFINS; the post looks up the PIS code and then holds the COFINS
// code to the same value.
const char* const kSqlSituacaoPisCofins = R"sql(
SELECT /*PRG# 4488*/ DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS
)sql";

// A nature whose OPERACAO is not 'S' gives no row, so ValidaNatureza reports it as nonexistent.
// NVL turns an unset CFOP_COMBUSTIVEL into 0, which itemCombustivel reads as not being a fuel
// nature.
const char* const kSqlNatureza = R"sql(
SELECT /*PRG# 4488*/ N.TIPO_NATUREZA, N.NOME, NVL(N.CFOP_COMBUSTIVEL, 0) CFOP_COMBUSTIVEL
  FROM VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.OPERACAO = 'S'
)sql";

// The product's price in the guideline price table of the configuration.
const char* const kSqlPrecoPauta = R"sql(
SELECT /*PRG# 4488*/ IP.PRECO
  FROM VORTA_VEN.ITEM_PRECO IP, VORTA_VEN.PRODUTO P, VORTA.CONFIG_VORTA C
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA
   AND IP.PRECO > 0
)sql";

// COUNT gives exactly one row even when nothing matches, so the caller can read QTDE without
// testing IsEmpty first. The same holds for the other QTDE queries below.
const char* const kSqlObjetoCustoAtivo = R"sql(
SELECT /*PRG# 4488*/ COUNT(1) QTDE FROM VORTA_GER.OBJETO_CUSTO
 WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND ATIVO = 1
)sql";

// Counts the write-off type if it is classified 'T'; asked when operacao_controle_patrimonial is
// also "T".
const char* const kSqlBaixaTransferencia = R"sql(
SELECT /*PRG# 4488*/ COUNT(1) QTDE FROM VORTA_FIS.TIPO_BAIXA_BEM
 WHERE ID_TIPO_BAIXA_BEM = :ID_TIPO_BAIXA_BEM
   AND CLASSIFICACAO = 'T'
)sql";

// Zero means the material has no stock record in that warehouse, whatever its balance: the row's
// existence is what counts.
const char* const kSqlEstoque = R"sql(
SELECT /*PRG# 4488*/ COUNT(1) QTDE FROM VORTA_MAT.ESTOQUE
 WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// The fuel code of the product's material.
const char* const kSqlMaterialAnp = R"sql(
SELECT /*PRG# 4488*/ NVL(M.CODIGO_PRODUTO_ANP, 0) CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Run by Q_Item_ServicoBeforeDelete to take away the export rows that hang on the item about to
// go.
const char* const kSqlExcluiExportacoes = R"sql(
DELETE /*PRG# 4488*/ FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO
 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The company's state, which ValidaNatureza compares with the client's to tell which kind of
// nature the note needs.
const char* const kSqlEmpresaUF = R"sql(
SELECT /*PRG# 4488*/ UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

void Erro(const std::string& m, TWinControl* foco = nullptr) { Recusa(m, mtError, foco); }

}  // namespace

// Reads the items of the current note again. The rows in Q_Item_Servico are replaced, so call it
// once whatever was pending there has been written.
void TF_Nota_Avulsa_Detalhe::AbreItens() {
  Reabre(Q_Item_Servico,
         {{"sequencial_nota_saida", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
}

// Stands in as the item form's commit handler while this page is not running it, so that a commit
// made then does not touch this note's discount, totals or taxes.
void TF_Nota_Avulsa_Detalhe::ItemOnCommitVazio(bool) {}

// Runs as the item form's commit handler. The order matters: the discount is spread first, the
// totals are summed from the result, the taxes are generated after the totals are stored, and the
// visible rows are read again last.
void TF_Nota_Avulsa_Detalhe::ItemOnCommit(bool) {
  RateiaDesconto();
  // The totals come from the items as the save leaves them in the database
  // (the discount just spread included). The item query itself is read
  // again only once the save has written all it writes: a save refused on
  // the way (a settled title, a failing statement) rolls back and leaves
  // the clerk on his item as he typed it, still to be saved, not on rows
  // read inside the transaction given up.
  {
    // A separate query with the same SQL text, so the sum reads the rows as stored while
    // Q_Item_Servico keeps its own rows and position. Since the text is shared, the parameter name
    // has to match the one AbreItens fills.
    auto itens = NovaQuery({Q_Item_Servico->SQL.Text()});
    itens->ParamByName("sequencial_nota_saida")
        .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    itens->Open();
    GravaTotaisDosItens(Calcula_Valores(itens.get()));
  }
  GerarTributacaoNota(1);
  AbreItens();
}

// Shared by the add, change and delete actions. Sender picks the operation, and any sender other
// than the add and delete buttons means change, so a new control wired here changes the item
// unless it gets its own branch.
void TF_Nota_Avulsa_Detalhe::b_add_itemClick(TObject* Sender) {
  // Gives up when all three buttons are disabled; one enabled button is enough to go on, whichever
  // action was asked for.
  if (!b_add_item->Enabled() && !b_modifica_item->Enabled() && !b_exclui_item->Enabled()) return;
  // The note is saved before the form opens because an item is tied to it by
  // SEQUENCIAL_NOTA_SAIDA, and the product total handed over next is read from the note
  // afterwards.
  GravaNotaAntes();
  F_Item->valorTotalProdutosNota = Numero(Nota(), "TOTAL_PRODUTOS");
  F_Item->OnCommit = [this](bool e) { ItemOnCommit(e); };
  // While this is set, AfterPost and AfterDelete leave ApplyUpdates to the item form.
  itemNoFormulario_ = true;
  // Restores the idle handler and the flag however the method ends. It runs when the function's
  // scope closes, so after TomaTotaisGravados on both the normal and the failing path.
  ScopeExit vazio([this] {
    F_Item->OnCommit = [this](bool e) { ItemOnCommitVazio(e); };
    itemNoFormulario_ = false;
  });
  try {
    if (Sender == b_add_item)
      F_Item->NovoRegistro(Q_Item_Servico);
    else if (Sender == b_exclui_item)
      F_Item->ExcluiRegistro(Q_Item_Servico);
    else
      F_Item->AlteraRegistro(Q_Item_Servico);
  } catch (...) {
    // A failed or abandoned edit may come after totals were already touched, so the stored ones
    // are taken back before the exception goes on to the caller.
    TomaTotaisGravados();
    throw;
  }
  TomaTotaisGravados();
}

// Sets how the columns are shown and which controls the new rows allow. DisplayFormat alters the
// text on screen, not the stored value: a VALOR_UNITARIO of 1.23456789 keeps its eight decimals
// here, while VALOR_TOTAL shows two.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterOpen(TDataSet& ds) {
  for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"})
    ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  ds.FieldByName("VALOR_UNITARIO")->DisplayFormat = "##,###,##0.00000000";
  ds.FieldByName("PESO")->DisplayFormat = "##,###,##0.0000";
  // The item form's percentages read as the rates do.
  for (const char* c : {"INSS", "ISS", "IRRF", "IPI", "ICMS", "DESCONTO_PERCENTUAL",
                        "ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST_RETIDO", "ICMS_DIFERIDO"})
    ds.FieldByName(c)->DisplayFormat = "##0.00";
  ds.FieldByName("REDUCAO_BASE_ICMS")->DisplayFormat = "##0.0000";
  for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                        "REDUCAO_BASE_ICMS_ST", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
    ds.FieldByName(c)->DisplayFormat = ",0.0000";
  for (const char* c :
       {"DESCONTO_VALOR", "IPI_VALOR", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_PIS",
        "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE", "VALOR_ICMS_ST",
        "BASE_CALCULO_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
        "BASE_CALCULO_ISS", "VALOR_ISS"})
    ds.FieldByName(c)->DisplayFormat = ",0.00";
  // The category cannot change once the note has items.
  const bool vazio = ds.IsEmpty();
  DBEdit17->SetEnabled(vazio);
  b_categoria->SetEnabled(vazio);
  b_modifica_item->SetEnabled(!vazio);
  b_exclui_item->SetEnabled(!vazio);
  // The menu entries follow the same rule as the buttons; keep the two pairs in step, as an empty
  // note has nothing to change or delete.
  Modifica1->Enabled = !vazio;
  Exclui1->Enabled = !vazio;
  // The note's situation is applied last, after the enabling by row count above. G, I, C and R
  // pass false to AtivaDesativaTela; any other value, an empty one included, passes true.
  const std::string s = Texto(Nota(), "SITUACAO");
  AtivaDesativaTela(!(s == "G" || s == "I" || s == "C" || s == "R"));
}

// Gives a new item its link to the note, its key and its starting values. The key is drawn from
// the sequence at insert, so an item given up before it is saved leaves a gap in the numbers.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(TDataSet& i) {
  auto valor = [&](const char* c, const Variant& v) { i.FieldByName(c)->SetValue(v); };
  valor("SEQUENCIAL_NOTA_SAIDA", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  valor("SEQUENCIAL_ITEM_NOTA_SERVICO",
        Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_NOTA_SERVICO")));
  // Zeros rather than nulls, so that the calculations and comparisons made on the form start from
  // numbers.
  for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF",
                        "ISS", "IPI", "ICMS", "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL",
                        "DESCONTO_VALOR", "IPI_VALOR", "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO"})
    valor(c, Variant(0));
  // Starts as a product; the post turns it into "S" when NOTA_SERVICO_ELETRONICA is 1.
  valor("TIPO", Variant("P"));
  // The position comes from the rows counted at this moment: with three counted, the new item gets
  // 4.
  valor("CONTADOR", Variant(i.RecordCount() + 1));
  valor("MODALIDADE_ICMS", Variant(3));
}

// Checks that the nature exists and that its type fits where the client is. With a company in SP,
// a client in SP needs "DE", one in RJ needs "FE" and one marked "EX" needs "EI". It returns
// normally only if the nature fits.
void TF_Nota_Avulsa_Detalhe::ValidaNatureza(const Variant& natureza, TWinControl* foco,
                                            bool itemForm) {
  auto n = AbreQuery(kSqlNatureza, {{"CODIGO_NATUREZA_OPERACAO", natureza}});
  // Ends in Abort on both routes: with itemForm set, FocaNaturezaItem aborts by itself and foco is
  // not reached. The code after each call may therefore count on the test having passed.
  auto falha = [&](const char* m) {
    MessageDlg(m, mtError, {mbOK});
    if (itemForm) FocaNaturezaItem();
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
  };
  if (n->IsEmpty()) falha("Natureza de Operação inexistente !");
  const std::string tipo = Texto(n.get(), "TIPO_NATUREZA");
  // Q_UF is read again here because the client on the note may have changed since it was last
  // opened.
  Reabre(Q_UF, {{"SEQUENCIAL_NOTA_SAIDA", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  const std::string ufNota = Texto(Q_UF, "UF_CLIENTE_FORNECEDOR");
  auto e = AbreQuery(kSqlEmpresaUF,
                     {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  const std::string ufEmpresa = Texto(e.get(), "UF");
  if (ufEmpresa == ufNota && tipo != "DE")
    falha("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
  if (ufNota == "EX" && tipo != "EI")
    falha("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
  if (ufEmpresa != ufNota && ufNota != "EX" && tipo != "FE")
    falha("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
}

// Puts the cursor on the nature field of whichever tab is in use, then aborts. It does not return,
// so messages have to be shown before calling it.
void TF_Nota_Avulsa_Detalhe::FocaNaturezaItem() {
  TF_Nota_Avulsa_Detalhe_Item* f = F_Item;
  TWinControl* edit = f->tsImpostos->TabVisible ? f->DBEdit15 : f->DBEdit15Complemento;
  FocaControle(edit);
  Abort();
}

// Fills the fuel data of an item whose nature is marked with CFOP_COMBUSTIVEL 1 and leaves other
// items untouched. A fuel nature needs a product with an ANP code; without one the post is
// aborted.
void TF_Nota_Avulsa_Detalhe::itemCombustivel(TDataSet& i) {
  auto n =
      AbreQuery(kSqlNatureza,
                {{"CODIGO_NATUREZA_OPERACAO", i.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}});
  if (Numero(n.get(), "CFOP_COMBUSTIVEL") != 1) return;
  auto m =
      AbreQuery(kSqlMaterialAnp, {{"CODIGO_PRODUTO", i.FieldByName("CODIGO_PRODUTO")->Value()}});
  // A missing material row and a code of 0, which is also what NVL gives for null, are refused
  // alike.
  if (m->IsEmpty() || Numero(m.get(), "CODIGO_PRODUTO_ANP") == 0) {
    MessageDlg(
        "A natureza de operação informada é de notas fiscais de combustível e o produto "
        "informado não possui um código ANP cadastrado. Por favor verifique!",
        mtError, {mbOK});
    FocaNaturezaItem();
  }
  i.FieldByName("CODIGO_PRODUTO_ANP")->SetValue(m->FieldByName("CODIGO_PRODUTO_ANP")->Value());
  i.FieldByName("DESCRICAO_PRODUTO_ANP")
      ->SetValue(m->FieldByName("DESCRICAO_PRODUTO_ANP")->Value());
  // The state of consumption is taken from the client's state on the note, not from the company's.
  Reabre(Q_UF, {{"SEQUENCIAL_NOTA_SAIDA", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  i.FieldByName("UF_CONSUMO")->SetValue(Variant(Texto(Q_UF, "UF_CLIENTE_FORNECEDOR")));
}

// Last gate before an item is written. The form-bound checks run while the item form is visible;
// the clean-up at the end runs for posts made by code as well.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(TDataSet& i) {
  TF_Nota_Avulsa_Detalhe_Item* f = F_Item;
  const bool noFormulario = f && f->Visible();
  if (noFormulario) {
    // Either the unit value or the total is recalculated, depending on which one the form lets the
    // clerk enter, so the checks below see figures that agree.
    if (f->v_lancar_item_valor_total == 1)
      f->Valor_Unitario();
    else
      f->Valor_Total();
    // Tax, nature, asset and stock checks apply to notes other than the electronic service kind;
    // for that kind the item is just marked "S".
    if (NOTA_SERVICO_ELETRONICA != 1) {
      const double diferido = Numero(&i, "ICMS_DIFERIDO");
      // Both ends are allowed: 0 and 100 pass, 100.01 and -1 are refused.
      if (diferido > 100 || diferido < 0) {
        Application().MessageBox(
            diferido > 100 ? "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por "
                             "favor verifique!"
                           : "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que "
                             "0(zero)%. Por favor verifique!",
            "Atenção", MB_OK | MB_ICONERROR);
        Abort();
      }
      const bool iva = f->IvaVisivel();
      {
        auto st = AbreQuery(
            kSqlSituacaoTributaria,
            {{"CODIGO_SITUACAO_TRIBUTARIA", i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()}});
        // The description is written before the emptiness test, so an invalid code clears the old
        // text instead of leaving it beside the wrong code.
        i.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
            ->SetValue(st->IsEmpty() ? Variant() : st->FieldByName("DESCRICAO")->Value());
        if (st->IsEmpty()) {
          if (iva) {
            MessageDlg("Rubro não informado ou inválido!", mtError, {mbOK});
            FocaControle(f->DBEditRubro);
          } else {
            MessageDlg("Situação tributária do ICMS não informada ou inválida!", mtError, {mbOK});
            FocaControle(f->DBEditSituacaoIcms);
          }
          Abort();
        }
      }
      if (!iva) {
        auto st =
            AbreQuery(kSqlSituacaoIpi,
                      {{"CODIGO_SITUACAO_IPI", i.FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value()}});
        i.FieldByName("DESCRICAO_SITUACAO_IPI")
            ->SetValue(st->IsEmpty() ? Variant() : st->FieldByName("DESCRICAO")->Value());
        if (st->IsEmpty()) {
          MessageDlg("Situação tributária do IPI não informada ou inválida!", mtError, {mbOK});
          FocaControle(f->DBEditSituacaoIpi);
          Abort();
        }
      }
      if (!Vazio(&i, "CODIGO_NATUREZA_OPERACAO")) {
        const Variant natureza = i.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
        ValidaNatureza(natureza, nullptr, true);
        // ValidaNatureza has aborted if the nature does not exist, so this second read has a row
        // to take NOME from.
        auto n = AbreQuery(kSqlNatureza, {{"CODIGO_NATUREZA_OPERACAO", natureza}});
        i.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetValue(n->FieldByName("NOME")->Value());
      }
      if (!Vazio(&i, "CODIGO_PRODUTO")) {
        auto p = AbreQuery(kSqlPrecoPauta,
                           {{"CODIGO_PRODUTO", i.FieldByName("CODIGO_PRODUTO")->Value()}});
        // Without a table price the guideline value is forced to 0. With a price of 12.50, a 0 in
        // the item becomes 12.50, but an 11.00 already there is kept.
        if (p->IsEmpty())
          i.FieldByName("VALOR_UNITARIO_PAUTA")->SetValue(Variant(0));
        else if (Numero(&i, "VALOR_UNITARIO_PAUTA") == 0)
          i.FieldByName("VALOR_UNITARIO_PAUTA")->SetValue(p->FieldByName("PRECO")->Value());
      }
      if (f->v_controle_patrimonial == 1) {
        if (ValorOuZero(AbreQuery(kSqlObjetoCustoAtivo,
                                  {{"CODIGO_OBJETO_CUSTO",
                                    i.FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value()}})
                            ->FieldByName("QTDE")
                            ->Value()) == 0)
          Erro("Objeto de Custo não está ativo! ");
        if (f->operacao_controle_patrimonial == "T" &&
            ValorOuZero(
                AbreQuery(kSqlBaixaTransferencia,
                          {{"ID_TIPO_BAIXA_BEM", i.FieldByName("ID_TIPO_BAIXA_BEM")->Value()}})
                    ->FieldByName("QTDE")
                    ->Value()) == 0)
          Erro("É necessário informar um Tipo de Baixa de Transferência! ");
        // The form works with CODIGO_BEM; the key ID_BEM is worked out here so the two agree in
        // the saved row.
        i.FieldByName("ID_BEM")->SetValue(BuscaValorCampo("VORTA_FIS.BEM", "ID_BEM", "CODIGO_BEM",
                                                          i.FieldByName("CODIGO_BEM")->Value()));
      }
      if (!f->ValidaProdutoServico()) Abort();
      if (!iva) {
        // With a PIS code given, a visible tax tab copies it to COFINS, and a hidden one requires
        // the clerk's COFINS code to match. With none given, METODO_B on a visible tab calls the
        // form's parameter routine, and every other case is refused.
        const bool impostos = f->tsImpostos->TabVisible;
        const bool metodoB = f->metodo_pis_cofins == "METODO_B";
        if (!Vazio(&i, "SITUACAO_TRIBUTARIA_PIS")) {
          auto st = AbreQuery(
              kSqlSituacaoPisCofins,
              {{"CODIGO_SITUACAO_PIS_COFINS", i.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value()}});
          if (st->IsEmpty()) {
            if (impostos && metodoB) f->parametros_pis_cofins_metodo_b();
            Erro("Situação Tributária do PIS/COFINS não cadastrada!");
          }
          i.FieldByName("DESCRICAO_SITUACAO_PIS")->SetValue(st->FieldByName("DESCRICAO")->Value());
          if (impostos)
            i.FieldByName("SITUACAO_TRIBUTARIA_COFINS")
                ->SetValue(i.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
          else if (Texto(&i, "SITUACAO_TRIBUTARIA_COFINS") != Texto(&i, "SITUACAO_TRIBUTARIA_PIS"))
            Recusa("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!");
        } else if (metodoB && impostos) {
          f->parametros_pis_cofins_metodo_b();
        } else {
          Erro("É necessário informar a situação tributária de PIS/COFINS!");
        }
      }
      if (Texto(&i, "TIPO") == "P") itemCombustivel(i);
      // An item without a warehouse skips the stock check.
      if (Numero(&i, "CODIGO_ALMOXARIFADO") != 0 &&
          ValorOuZero(
              AbreQuery(kSqlEstoque,
                        {{"CODIGO_ALMOXARIFADO", i.FieldByName("CODIGO_ALMOXARIFADO")->Value()},
                         {"CODIGO_MATERIAL", i.FieldByName("CODIGO_MATERIAL")->Value()}})
                  ->FieldByName("QTDE")
                  ->Value()) == 0)
        Recusa(
            "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais "
            "na Aba Estoque.");
    } else {
      i.FieldByName("TIPO")->SetValue(Variant("S"));
    }
    // Applies to both kinds of note. Three assets listed with a quantity of 2 are refused; three
    // with a quantity of 3 pass.
    if (f->Q_Bens->Active() && f->Q_Bens->RecordCount() > Numero(&i, "QUANTIDADE"))
      Recusa("A quantidade de bens não pode ser menor que a quantidade total de itens!", mtWarning,
             f->DBEditQuantidade);
  }
  for (const char* c :
       {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
    if (Numero(&i, c) < 0) i.FieldByName(c)->SetValue(Variant(0));
  // The NFE rate mirrors ICMS at each post, so a value set directly in ALIQUOTA_ICMS_NFE does not
  // survive.
  i.FieldByName("ALIQUOTA_ICMS_NFE")->SetValue(i.FieldByName("ICMS")->Value());
  TField* natureza = i.FieldByName("CODIGO_NATUREZA_OPERACAO");
  TField* dief = i.FieldByName("OPERACAO_ST_DIEF");
  // ValorOuZero makes null and 0 equal, so an unset nature that stays unset is no change. The DIEF
  // operation is derived anew when the nature changed and the clerk left the operation alone; his
  // own choice in the same edit wins.
  const bool mudouNatureza = ValorOuZero(natureza->Value()) != ValorOuZero(natureza->OldValue());
  const bool mudouDief = !(dief->Value() == dief->OldValue());
  if (mudouNatureza && !mudouDief)
    dief->SetValue(BuscaOperacaoSTDief(
        "'DE'", Numero(&i, "VALOR_ICMS_ST") + Numero(&i, "VALOR_ICMS_ST_RETIDO"),
        natureza->Value()));
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterPost(TDataSet&) {
  // The item form's save applies the change itself; applying it here too
  // would write the new item twice.
  if (!itemNoFormulario_) Q_Item_Servico->ApplyUpdates();
  // Posting regenerates the taxes here for companies whose country is "55"; deleting does so for
  // every country.
  if (PaisDaEmpresa(Nota()->FieldByName("CODIGO_EMPRESA")->Value()) == "55") GerarTributacaoNota(0);
}

// The export rows are deleted before the item that they refer to, while its key can still be read
// from the current row.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(TDataSet& i) {
  ExecutaSQL(kSqlExcluiExportacoes, {{"SEQUENCIAL_ITEM_NOTA_SERVICO",
                                      i.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value()}});
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterDelete(TDataSet&) {
  // Same split as after a post: the item form applies its own deletion, and one made outside it is
  // applied here, before the taxes are generated from what is left.
  if (!itemNoFormulario_) Q_Item_Servico->ApplyUpdates();
  GerarTributacaoNota(0);
}

}  // namespace vorta
