// The checks an item of the earlier detail screen passes before it is
// stored, in the order the clerk meets them, and the normalising step the
// item form runs too; each refusal leaves the item open on the item form.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Selecting from DUAL gives one row, so the caller needs only to judge the value: a result that is
// not above zero makes it fall back to QUANTIDADE_CONVERSAO.
constexpr const char* kSqlQuantidadeConvertida = R"sql(
SELECT /*PRG #1754*/ VORTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) QTDE FROM DUAL
)sql";

// Shared by two steps: the before-post handler reads the cost-apportionment and import flags,
// BeforePostItemEntrada the ST reimbursement one. NVL turns an unset flag into 0, which the
// callers take as off.
constexpr const char* kSqlCategoriaItem = R"sql(
SELECT /*PRG #1754*/ NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA,
       NVL(IMPORTACAO, 0) IMPORTACAO, NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kSqlSituacaoTributaria = R"sql(
SELECT /*PRG #1754*/ NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO, NVL(SUBSTITUICAO_TRIBUTARIA, 0) SUBSTITUICAO_TRIBUTARIA
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// An aggregate without GROUP BY returns one row even when nothing matches. VALOR is then 0,
// because its NVL is outside the SUM.
constexpr const char* kSqlRateioItem = R"sql(
SELECT /*PRG #1754*/ NVL(SUM(O.VALOR), 0) VALOR, SUM(NVL(O.QUANTIDADE_OS_MANUTENCAO, 0)) QUANTIDADE
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

// The outer join keeps an item whose return reason is missing, with QUEBRA_PESO 0. An empty result
// therefore means that the material is not in the note's occurrence bulletin, and the caller
// refuses the item on that.
constexpr const char* kSqlQuebraPeso = R"sql(
SELECT /*PRG #1754*/ NVL(MD.QUEBRA_PESO, 0) QUEBRA_PESO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
       VORTA_VEN.PRODUTO P, VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA MD
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA (+) = BI.CODIGO_MOTIVO_DEVOLUCAO_VENDA
)sql";

constexpr const char* kSqlMarcaBem = R"sql(
SELECT /*PRG #1754*/ ID_MARCA_BEM FROM VORTA_FIS.MARCA_BEM WHERE CODIGO_MARCA_BEM = :CODIGO_MARCA_BEM
)sql";

// A model code is looked up within one brand, so ID_MARCA_BEM has to be resolved before this query
// runs.
constexpr const char* kSqlModeloBem = R"sql(
SELECT /*PRG #1754*/ ID_MODELO_BEM FROM VORTA_FIS.MODELO_BEM WHERE CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM AND ID_MARCA_BEM = :ID_MARCA_BEM
)sql";

double N(TDataSet& d, const char* campo) { return NumeroCampo(&d, campo); }
bool Nulo(TDataSet& d, const char* campo) { return d.FieldByName(campo)->IsNull(); }
// Empty or 0.
bool SemValorItem(TDataSet& d, const char* campo) { return Nulo(d, campo) || N(d, campo) == 0; }

// A refusal on the item form: its message, the page holding the control in
// front, the control focused, the silent abort.
[[noreturn]] void RecusaItem(const std::string& mensagem, TMsgDlgType tipo, TWinControl* foco) {
  MessageDlg(mensagem, tipo, {mbOK});
  // Callers pass nullptr when the item form does not exist; the message and the abort still
  // happen, only the focus is left out.
  if (foco) FocaControle(foco);
  Abort();
}

// Also serves as the comparison form in Verifica_RateioItem: two amounts count as equal when they
// print alike with two decimals.
std::string Dinheiro(double valor) { return FormatFloat("##,###,###,##0.00", valor); }

// The earlier XML import runs the item checks while it saves: there a
// mismatch is the import's to tell.
bool ImportacaoXMLNaTela() {
  for (int i = 0; i < Screen().FormCount(); ++i) {
    TForm* f = Screen().Forms(i);
    // The form is found by class name, which avoids depending on its header. It must also be
    // visible: an import form that was created but is hidden does not count.
    if (f->ClassName() == "TF_Nota_Entrada_DE_PARA_Produtos_V2" && f->Visible()) return true;
  }
  return false;
}

}  // namespace

// Runs the item through its checks and fills derived fields on the way; a refusal leaves through
// Abort, whose exception cancels the post. The item form may be absent, so checks that need its
// controls are guarded by `item` and the others run on the dataset alone. Fields written before a
// later refusal keep their new values in the open record, so each step must bear being run again
// on the next attempt.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  const bool complementoOuTransferencia =
      item && (NumeroCampo(item->Q_Categoria, "NOTA_COMPLEMENTO") == 1 ||
               NumeroCampo(item->Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1);
  // A quantity of zero or less is refused only if stock, a purchase order or an expense contract
  // is involved. With QUANTIDADE_UND 0, Estoque reading 0 and both flags 0, the item passes.
  // Complement and ICMS transfer categories are exempt, but that is known only through the item
  // form's Q_Categoria, so without the form the exemption does not apply.
  if (N(d, "QUANTIDADE_UND") <= 0 &&
      (TextoParaValor(Estoque, 0) != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      !complementoOuTransferencia)
    RecusaItem(
        "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do Material) da unidade de medida informada!",
        mtError, item ? item->DBEdit13 : nullptr);

  // The CFOP, deferral and tax situation checks apply only to notes with this country code; other
  // notes go straight to the CIAP check. The deferral limits are inclusive: 0 and 100 pass, 100.01
  // and -1 are refused.
  if (NumeroCampo(n, "CODIGO_PAIS") == 55) {
    const double cfop = N(d, "CODIGO_NATUREZA_OPERACAO");
    if (!ValidaCFOPEntrada(cfop)) Abort();
    if (N(d, "ICMS_DIFERIDO") > 100) {
      Application().MessageBox(
          "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!",
          "Atenção", MB_ICONERROR);
      Abort();
    }
    if (N(d, "ICMS_DIFERIDO") < 0) {
      Application().MessageBox(
          "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
          "Atenção", MB_ICONERROR);
      Abort();
    }
    if (item) {
      // The chain stops at the first validator that returns false, so the clerk deals with one
      // problem at a time and the order here is the order of the messages. The validators are
      // handed the form's controls, hence the guard on `item`.
      if (!ValidaBaseCreditoPISCOFINS(item->DBText14, cfop, N(d, "CODIGO_BASE_CREDITO")) ||
          !ValidaTipoCreditoPISCOFINS(item->DBText15, cfop, N(d, "CODIGO_TIPO_CREDITO")) ||
          !ValidaSituacaoTributariaICMS(
              Trim(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()), true, item->DBEdit4, 0,
              item->DBEdit44, nullptr, Trim(categoria.AsString()), NFE_transferenciaICMS) ||
          !ValidaSituacaoTributariaIPI(Trim(d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()),
                                       true, item->DBEdit5, item->DBEdit48, nullptr) ||
          !ValidaSituacaoTributariaPISCOFINS(
              Trim(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()), true, item->DBEdit53,
              item->DBEdit56, item->DBEdit54, item->DBEdit57, nullptr, nullptr))
        Abort();
    }
    // Needs no control of the item form, so it also runs when that form is absent.
    if (!ValidaPISCOFINSPessoaFisica(Trim(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()),
                                     NumeroCampo(n, "CODIGO_FORNECEDOR")))
      Abort();
  }
  if (item && !item->validaSomaParcelaCIAPBem()) Abort();

  if (Trim(d.FieldByName("UF_DESEMBARACO")->AsString()) == "EX")
    RecusaItem("UF do desembaraço deve ser diferente de EX!", mtWarning,
               item ? item->DBEdit66 : nullptr);

  if (item) {
    // The item form is pointed at this dataset before its own routines are called, and
    // Valor_Unitario is called ahead of the test for a negative VALOR_UNITARIO further down.
    item->MainTable = Q_Item_Entrada;
    item->Valor_Unitario(item);
    item->verifica_situacao(Trim(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()),
                            Trim(d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()),
                            Trim(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()), false,
                            false, false, false, false, false, false, false, false, false);
  }

  auto categoriaItem = AbreQuery(kSqlCategoriaItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // Verifica_RateioItem is evaluated only when the category or the item's direct application asks
  // for apportionment, so its messages do not appear for other items.
  if ((NumeroCampo(categoriaItem.get(), "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 ||
       N(d, "APLICACAO_DIRETA") == 1) &&
      !Verifica_RateioItem()) {
    // Edit is called only if the dataset has left edit or insert state, so that the refused item
    // stays open for correction.
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    Abort();
  }

  // An emptied code takes its description and id with it, so the item does not keep pointing at
  // the former asset. A code that Q_Bem does not find leaves both fields as they were.
  if (Trim(d.FieldByName("CODIGO_AGREGADO")->AsString()).empty()) {
    d.FieldByName("DESC_AGREGADO")->Clear();
    d.FieldByName("ID_AGREGADO")->Clear();
  } else if (item) {
    TQuery* bem = item->Q_Bem;
    // The query is closed first because Open on an active query does nothing, and the new
    // parameter would have no effect.
    bem->Close();
    bem->ParamByName("CODIGO_BEM").SetValue(d.FieldByName("CODIGO_AGREGADO")->Value());
    bem->Open();
    if (!bem->IsEmpty()) {
      d.FieldByName("DESC_AGREGADO")->SetValue(bem->FieldByName("DESCRICAO")->Value());
      d.FieldByName("ID_AGREGADO")->SetValue(bem->FieldByName("ID_BEM")->Value());
    }
  }

  // Nothing returned is looked at here, so this step can stop the post only by raising.
  if (NumeroCampo(categoriaItem.get(), "IMPORTACAO") == 1) validaDadosImportacao();

  // Zero is accepted; only a negative cost, such as a discount larger than the item's total would
  // give, is refused.
  if (N(d, "VALOR_UNITARIO") < 0) {
    MessageDlg(
        "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o Total de Produtos/Serviços!",
        mtWarning, {mbOK});
    Abort();
  }

  // Must run before OPERACAO_ST_DIEF is worked out below: it can set VALOR_ICMS_ST to 0, and that
  // value enters the sum passed to the lookup. Its own refusals also abort the post from here.
  BeforePostItemEntrada();

  // A member that outlives the item, so it is reset each time; otherwise a previous item's
  // weight-loss reason would waive the box quantity check below.
  quebraPeso = 0;
  if (solicita_boletim_ocorrencia == 1) {
    auto motivo =
        AbreQuery(kSqlQuebraPeso,
                  {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                   {"CODIGO_MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()}});
    if (motivo->IsEmpty()) {
      MessageDlg("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", mtError,
                 {mbOK});
      Abort();
    }
    quebraPeso = static_cast<int>(NumeroCampo(motivo.get(), "QUEBRA_PESO"));
  }

  // Without CIAP the original value is forced to 0. Operations 'A' and 'R' copy the base value
  // over what was there, while 'T' keeps the typed value and checks it.
  if (N(d, "GERAR_CIAP_BEM") != 1) {
    d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetValue(Variant(0));
  } else if (item && item->controle_patrimonial == 1) {
    const char operacao = item->vOperacaoControlePatrimonial;
    if (operacao == 'A' || operacao == 'R') {
      d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")
          ->SetValue(d.FieldByName("VALOR_BASE_CIAP_BEM")->Value());
    } else if (operacao == 'T') {
      if (N(d, "VALOR_ORIGINAL_CIAP_BEM") == 0) {
        MessageDlg("Por Favor Informe o Valor Original do CIAP!", mtError, {mbOK});
        Abort();
      }
      // With fewer than 48 instalments the original value must exceed the base. For 36 instalments
      // and a base of 1000, an original of 1000 is refused and 1200 passes; at 48 the comparison
      // is skipped.
      if (N(d, "NUMERO_PARCELA_CIAP_BEM") < 48 &&
          N(d, "VALOR_BASE_CIAP_BEM") >= N(d, "VALOR_ORIGINAL_CIAP_BEM")) {
        MessageDlg(
            "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por Favor Verifique!",
            mtError, {mbOK});
        // Resetting the value makes the clerk type it again, since the check above refuses 0 for
        // this operation.
        d.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetValue(Variant(0));
        Abort();
      }
    }
  }

  // The test is for empty fields, not for zero: a typed 0 satisfies it.
  if (N(d, "IMPRIME_OBS_LIVROS") == 1 &&
      (Nulo(d, "IMPRIME_OBS_CST_ICMS_NOTA") || Nulo(d, "IMPRIME_OBS_ALIQUOTA_ICMS") ||
       Nulo(d, "IMPRIME_OBS_ALIQUOTA_REDUCAO") || Nulo(d, "IMPRIME_OBS_BASE_CALCULO_ICMS") ||
       Nulo(d, "IMPRIME_OBS_VALOR_ICMS"))) {
    MessageDlg(
        "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!",
        mtError, {mbOK});
    Abort();
  }

  // A weight-loss reason found above waives the box quantity. When vInformarQtdeAuxMovEstoque is 1
  // the quantity is demanded only if Q_ItemPedidoBO finds rows for this note; otherwise it is
  // demanded outright.
  if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
    bool aplica = true;
    if (vInformarQtdeAuxMovEstoque == 1) {
      Q_ItemPedidoBO->Close();
      Q_ItemPedidoBO->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
          .SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
      Q_ItemPedidoBO->Open();
      aplica = !Q_ItemPedidoBO->IsEmpty();
    }
    if (aplica && N(d, "QUANTIDADE_CAIXA") <= 0) {
      MessageDlg(
          solicita_boletim_ocorrencia == 1
              ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste Item do B.O. não estiver configurado como Quebra de Peso! "
              : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!",
          mtError, {mbOK});
      Abort();
    }
  }

  // The validator's result has two uses: an empty string means refusal, anything else is the
  // warehouse name stored with the item.
  const std::string almoxarifado = ValidaAlmoxarifado(
      d.FieldByName("CODIGO_MATERIAL")->Value(), n->FieldByName("CODIGO_EMPRESA")->Value(),
      d.FieldByName("CODIGO_ALMOXARIFADO")->Value());
  if (almoxarifado.empty()) Abort();
  d.FieldByName("NOME_ALMOXARIFADO")->SetValue(Variant(almoxarifado));

  if (item) {
    const int intermediador = item->rgTipoIntermediador->ItemIndex();
    // Only choices 1 and 2 need an intermediary entity; 0, or -1 when nothing is selected, passes
    // without one.
    if ((intermediador == 1 || intermediador == 2) && Nulo(d, "IMPORT_ID_ENTIDADE_INTER")) {
      MessageDlg(
          "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!",
          mtWarning, {mbOK});
      // SetFocus raises on a control that is hidden or disabled, and that error would take the
      // place of the silent abort.
      if (item->DBIntermediador->CanFocus()) item->DBIntermediador->SetFocus();
      Abort();
    }
  }

  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    if (SemValorItem(d, "SEQUENCIAL_NOTA_SAIDA"))
      RecusaItem(
          "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
          mtError, item ? item->edtNotaRemessa : nullptr);
  } else {
    // When the category does not track returns, a remittance note chosen earlier is dropped so
    // that no stale link is stored.
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
  }

  TField* cfop = d.FieldByName("CODIGO_NATUREZA_OPERACAO");
  TField* dief = d.FieldByName("OPERACAO_ST_DIEF");
  // The DIEF operation is looked up again only if the CFOP changed and the operation did not.
  // Going from 1102 to 1403 with the operation untouched triggers the lookup; if the clerk changed
  // the operation in the same edit, that choice is kept.
  if (ValorOuZero(cfop->Value()) != ValorOuZero(cfop->OldValue()) &&
      ValorOuZero(dief->Value()) == ValorOuZero(dief->OldValue()))
    dief->SetValue(BuscaOperacaoSTDief(
        "'DE','FE'", N(d, "VALOR_ICMS_ST") + N(d, "VALOR_ICMS_ST_RETIDO"), cfop->Value()));

  const std::string cst = Trim(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  // An empty CST skips this block, an unknown one is refused. A CST with a reduction type above 0
  // needs a reduction rate other than 0.
  if (!cst.empty()) {
    auto situacao =
        AbreQuery(kSqlSituacaoTributaria, {{"CODIGO_SITUACAO_TRIBUTARIA", Variant(cst)}});
    if (situacao->IsEmpty()) {
      MessageDlg("Código Situação Tributária ICMS inválido!", mtError, {mbOK});
      Abort();
    }
    if (NumeroCampo(situacao.get(), "CODIGO_TIPO_REDUCAO") > 0 && N(d, "REDUCAO_ICMS") == 0)
      RecusaItem(
          "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.",
          mtError, item ? item->DBEdit16 : nullptr);
  }

  // Form "D" needs the internal rate only when there is a rate differential: a differential of 6
  // with an internal rate of 0 is refused, a differential of 0 passes.
  if (n->FieldByName("FORMA_CALCULO_DIFAL")->AsString() == "D" &&
      N(d, "DIFERENCIAL_ALIQUOTA") > 0 && !(N(d, "ALIQUOTA_ICMS_INTERNO") > 0))
    RecusaItem(
        "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.",
        mtError, item ? item->DBEdit37 : nullptr);
}

// Works on Q_Item_Entrada directly because the item form calls it too, outside the post event. The
// dataset must be in edit or insert state, as fields are written throughout. Order matters inside:
// brand before model, and the ST fields are settled before the method ends with the credit rates.
void TF_Nota_Entrada_Detalhe::BeforePostItemEntrada() {
  TDataSet& d = *Q_Item_Entrada;
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  auto qtde =
      AbreQuery(kSqlQuantidadeConvertida, {{"MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()},
                                           {"QUANTIDADE", d.FieldByName("QUANTIDADE_UND")->Value()},
                                           {"UNIDADE", d.FieldByName("UNIDADE_ENTRADA")->Value()}});
  const double convertida = NumeroCampo(qtde.get(), "QTDE");
  // A conversion of 12 is stored as 12; a result of 0 or less means no usable conversion, and
  // QUANTIDADE_CONVERSAO is taken instead.
  d.FieldByName("QUANTIDADE")
      ->SetValue(convertida > 0 ? Variant(convertida)
                                : d.FieldByName("QUANTIDADE_CONVERSAO")->Value());

  // The lot total is compared only when an existing item is edited with the form open and not
  // during its add action. The quantities must then match exactly: 10 against lots adding up to 9
  // is refused.
  if (item && d.FieldByName("UTILIZA_LOTE_VALIDADE")->AsString() == "S" && d.State() == dsEdit &&
      !item->ClickAdiciona) {
    TQuery* total = item->Q_TotalLote;
    total->Close();
    total->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
        .SetValue(d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    total->ParamByName("ID_LOTE_VALIDADE").SetValue(Variant());
    total->Open();
    if (N(d, "QUANTIDADE_UND") != NumeroCampo(total, "QUANTIDADE")) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      Abort();
    }
  }

  if (!Trim(d.FieldByName("CODIGO_MARCA_BEM")->AsString()).empty()) {
    auto marca =
        AbreQuery(kSqlMarcaBem, {{"CODIGO_MARCA_BEM", d.FieldByName("CODIGO_MARCA_BEM")->Value()}});
    // A code that is not found stores null, so the item does not keep the id of the brand it had
    // before. The model lookup below reads this field and must stay after it.
    d.FieldByName("ID_MARCA_BEM")
        ->SetValue(marca->IsEmpty() ? Variant() : marca->Fields(0)->Value());
  }
  if (!Trim(d.FieldByName("CODIGO_MODELO_BEM")->AsString()).empty()) {
    auto modelo = AbreQuery(kSqlModeloBem,
                            {{"CODIGO_MODELO_BEM", d.FieldByName("CODIGO_MODELO_BEM")->Value()},
                             {"ID_MARCA_BEM", d.FieldByName("ID_MARCA_BEM")->Value()}});
    d.FieldByName("ID_MODELO_BEM")
        ->SetValue(modelo->IsEmpty() ? Variant() : modelo->Fields(0)->Value());
  }
  if (item && item->controle_patrimonial == 1) {
    // While no asset code is given, DBEdit29 and its button stay open to the clerk; once there is
    // one they are locked and greyed.
    const bool semBem = Trim(d.FieldByName("CODIGO_BEM")->AsString()).empty();
    item->DBEdit29->SetEnabled(semBem);
    item->DBEdit29->Color = semBem ? clWindow : clMenu;
    item->SpeedButton8->SetEnabled(semBem);
    if (!Nulo(d, "ID_CATEGORIA_BEM"))
      d.FieldByName("CALCULAR_DEPRECIACAO")
          ->SetValue(BuscaValorCampo("VORTA_FIS.CATEGORIA", "CALCULAR_DEPRECIACAO", "ID_CATEGORIA",
                                     d.FieldByName("ID_CATEGORIA_BEM")->Value()));
    // With CIAP switched off, a base value left from an earlier choice must not be stored.
    if (N(d, "GERAR_CIAP_BEM") == 0) d.FieldByName("VALOR_BASE_CIAP_BEM")->SetValue(Variant(0));
  }

  auto categoria =
      AbreQuery(kSqlCategoriaItem,
                {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(TextoParaValor(DBEdit28->Text(), 0))}});
  // A category marked for ST reimbursement skips the whole block, both the demands and the
  // resetting of fields.
  if (NumeroCampo(categoria.get(), "RESSARCIMENTO_ST") == 0) {
    // Unlike RecusaItem, this brings the ICMS ST page to the front before focusing, since a
    // control on a hidden page cannot take focus. Abort ends the method, so the checks after a
    // call can rely on the refused case being gone.
    auto recusaST = [item](const std::string& mensagem, TWinControl* foco) {
      MessageDlg(mensagem, mtError, {mbOK});
      if (item) {
        item->PageControl4->SetActivePage(item->TSICMSST);
        if (foco && foco->CanFocus()) foco->SetFocus();
      }
      Abort();
    };
    auto situacao =
        AbreQuery(kSqlSituacaoTributaria,
                  {{"CODIGO_SITUACAO_TRIBUTARIA",
                    Variant(Trim(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()))}});
    // The CST decides which group of ST fields counts. With substitution the item's own base, rate
    // and value are required and the format, base and rates of the withheld group are reset;
    // without it the own base and rates go to 0 and the withheld group is checked.
    if (NumeroCampo(situacao.get(), "SUBSTITUICAO_TRIBUTARIA") == 1) {
      if (SemValorItem(d, "BASE_CALCULO_ICMS_ST"))
        recusaST("Informe Base Calculo ICMS ST ",
                 item ? item->DbEdtBaseCalculoAproveitamentoICMSST : nullptr);
      if (SemValorItem(d, "ALIQUOTA_ICMS_ST"))
        recusaST("Informe Aliquota ICMS ST ",
                 item ? item->DbEdtAliquotaAproveitamentoICMSST : nullptr);
      if (SemValorItem(d, "VALOR_ICMS_ST"))
        recusaST("Informe Valor ICMS ST ", item ? item->DbEdtValorAproveitamentoICMSST : nullptr);
      d.FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
      for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                                "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        d.FieldByName(campo)->SetValue(Variant(0));
    } else {
      for (const char* campo :
           {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        d.FieldByName(campo)->SetValue(Variant(0));
      const double formato = N(d, "FORMATO_ICMS_ST_RETIDO");
      // Format 2 discards the own ST value, and an empty one becomes 0 so that a number is stored.
      if (formato == 2 || Nulo(d, "VALOR_ICMS_ST"))
        d.FieldByName("VALOR_ICMS_ST")->SetValue(Variant(0));
      TWinControl* lista = item ? item->DBLCBFormatoICMSST : nullptr;
      // A value of 50 with no format is refused here. With format 1 it passes, and the last check
      // then asks for the withheld value.
      if (N(d, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
        recusaST(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!",
            lista);
      // Format 2 needs base and rate here and the withheld value in the next check; format 1 needs
      // only that value.
      if (formato == 2 && (SemValorItem(d, "BASE_CALCULO_ICMS_ST_RETIDO") ||
                           SemValorItem(d, "ALIQUOTA_ICMS_ST_RETIDO")))
        recusaST(
            "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
            lista);
      if ((formato == 1 || formato == 2) && SemValorItem(d, "VALOR_ICMS_ST_RETIDO"))
        recusaST(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!",
            lista);
    }
  }

  // One tax situation serves both taxes: whatever COFINS held is overwritten with the PIS code.
  d.FieldByName("SITUACAO_TRIBUTARIA_COFINS")
      ->SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
  // The credit rates the asset and cost modules read are the CFOP's
  // observation rates (scaled by the presumed credit), not the rates typed
  // for the note's taxes; a tax the item does not credit has none.
  auto aliquotaCredito = [&](const char* credita, int imposto) {
    // The lookup gives a fraction and the field holds a percentage: 0.0165 becomes 1.65. The item
    // form's own lookup is used when the form exists, the shared rule otherwise.
    if (N(d, credita) != 1) return 0.0;
    return (item ? item->BuscaAliquotaPisCofins(Q_Item_Entrada, imposto)
                 : AliquotaPisCofinsItem(d, imposto)) *
           100;
  };
  d.FieldByName("ALIQUOTA_PIS")->SetValue(Variant(aliquotaCredito("CREDITA_PIS", 3)));
  d.FieldByName("ALIQUOTA_COFINS")->SetValue(Variant(aliquotaCredito("CREDITA_COFINS", 4)));
  // COFINS shares the PIS base unless the note shows a highlighted ICMS value; in that case its
  // own base is left alone.
  if (N(d, "VALOR_ICMS_DESTACADO_NFE") == 0)
    d.FieldByName("BASE_CALCULO_COFINS")->SetValue(d.FieldByName("BASE_CALCULO_PIS")->Value());
}

// Compares the apportioned cost with the item's value and then the service order quantity with the
// item's. Returning false makes the before-post handler abort. A value mismatch on screen only
// warns and returns true, whereas during a visible XML import it returns false without a message.
bool TF_Nota_Entrada_Detalhe::Verifica_RateioItem() {
  TDataSet& d = *Q_Item_Entrada;
  TQuery* n = Nota();
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  TQuery* linhas = item ? item->Q_Objeto_Custo_Empenho : nullptr;
  // When the form's cost lines are open and not empty, their key is used for the sum; otherwise
  // the item's own note, material and warehouse are.
  const bool daLinha = linhas && linhas->Active() && !linhas->IsEmpty();
  TDataSet& chave = daLinha ? static_cast<TDataSet&>(*linhas) : d;
  auto rateio =
      AbreQuery(kSqlRateioItem,
                {{"SEQUENCIAL_NOTA_ENTRADA", chave.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", chave.FieldByName("CODIGO_MATERIAL")->Value()},
                 {"CODIGO_ALMOXARIFADO", chave.FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  const double soma = NumeroCampo(rateio.get(), "VALOR");
  // With no merchandise value there is nothing to compare, so the item passes; the warning appears
  // only if cost lines exist.
  if (N(d, "VALOR_MERCADORIA") == 0) {
    if (daLinha)
      MessageDlg("O total do rateio custo ( " + Dinheiro(soma) + " ) não confere com o \r\n" +
                     "valor da nota ( 0,00 ) !",
                 mtWarning, {mbOK});
    return true;
  }
  double valor = N(d, "VALOR_TOTAL");
  // The note's discount share is taken off only when the note has a discount and a positive total
  // of products and services.
  if (!(NumeroCampo(n, "DESCONTOS") <= 0 ||
        NumeroCampo(n, "TOTAL_PRODUTOS") + NumeroCampo(n, "VALOR_SERVICO") <= 0))
    valor -= N(d, "DESCONTO_NOTA");
  valor += N(d, "VALOR_FRETE") + N(d, "DESPESAS_ACESSORIAS");
  // Withheld ST counts only when the item has no ST of its own. A total of 1000 with discount 50,
  // freight 30, expenses 20 and withheld ST 15 gives 1015; with an own ST above 0 it gives 1000.
  if (N(d, "VALOR_ICMS_ST") <= 0) valor += N(d, "VALOR_ICMS_ST_RETIDO");
  // For a total of 0 the text is left empty, which cannot equal a formatted amount, so the item is
  // treated as a mismatch even if the apportioned sum is 0. Comparing text also ignores
  // differences below a cent, such as floating-point residue.
  const std::string textoItem = N(d, "VALOR_TOTAL") == 0 ? std::string() : Dinheiro(valor);
  if (textoItem != Dinheiro(soma)) {
    if (ImportacaoXMLNaTela()) return false;
    MessageDlg("O total do rateio custo ( " + Dinheiro(soma) + " ) não confere com o \r\n" +
                   "valor da nota ( " + textoItem + " ) !",
               mtWarning, {mbOK});
    return true;
  }
  const double quantidade = NumeroCampo(rateio.get(), "QUANTIDADE");
  // A differing quantity blocks the item only if the note demands a service order for direct
  // application and its situation is not "F".
  if (N(d, "QUANTIDADE_CONVERSAO") == quantidade ||
      NumeroCampo(n, "EXIGE_OS_MNT_APLICACAO_DIRETA") != 1 ||
      n->FieldByName("SITUACAO")->AsString() == "F")
    return true;
  MessageDlg(
      "A quantidade ( " + FloatToStr(quantidade) +
          " ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( " +
          FloatToStr(N(d, "QUANTIDADE_CONVERSAO")) + " ) ! Por Favor verifique!",
      mtError, {mbOK});
  return false;
}

std::string TF_Nota_Entrada_Detalhe::ValidaAlmoxarifado(const Variant& CodigoMaterial,
                                                        const Variant& CodigoEmpresa,
                                                        const Variant& CodigoAlmoxarifado) {
  // The shared rule takes its arguments in the reverse order: warehouse, company, material. All
  // are numbers, so a swap would compile unnoticed.
  return ValidaAlmoxarifadoNotaEntrada(ValorOuZero(CodigoAlmoxarifado), ValorOuZero(CodigoEmpresa),
                                       ValorOuZero(CodigoMaterial));
}

}  // namespace vorta
