// The category of the note: its search and its exit, which give the note
// its model, species, series and number, decide whether a supplier or a
// customer issues it and set the flags the other rules read.
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasTexto.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

using detalhe_entrada_antiga::Valor;

// The category's row with its default document model.
constexpr const char* kSqlCategoriaModelo = R"sql(
SELECT T.SERVICOS, T.FRETE, T.ESTOQUE, T.LIVRO_FISCAL, T.CONTA_DEBITO,
       T.SOLICITA_NUMERO_RECEPCAO, T.EFD_REGISTROC100, T.OBJETO_CUSTO_ITEM_NOTA_ENTRADA,
       T.DEVOLUCAO, T.IMPRIME_NOTA_DEVOLUCAO, T.INFORMAR_EQUIPAMENTO_ITEM, T.NOTA_COMPLEMENTO,
       T.UTILIZA_INVOICE, T.SOLICITAR_BOLETIM_OCORRENCIA, T.REGISTRO_88_GRF, T.VALIDA_COMISSAO,
       T.VALIDA_COMISSAO_COMPRA, T.VALIDA_FECHAMENTO_FRETE_COMPRA, T.IMPORTACAO,
       T.PORTARIA_CAT108_2013, T.EXIGE_ORDEM_COMPRA_ANIMAIS, T.RELACIONAR_DOCUMENTOS,
       T.ID_MODELO_DOCUMENTO_EFD, T.CREDITO_ICMS_ATIVO_PERMANENTE, T.POSSUI_RECEPCAO_FISICA,
       T.UTILIZA_QUANTIDADE_CAIXA, T.EXIGE_ORDEM_ABASTECIMENTO,
       MDE.CODIGO CODIGO_MODELO_DOCUMENTO_EFD, MDE.DESCRICAO DESC_MODELO_DOCUMENTO_EFD,
       MDE.ELETRONICO, T.INCLUIR_ESC_PIS_COFINS, T.POSSUI_RECEPCAO_MATERIAL, T.CREDITO_CIAP,
       T.CONTRATO_DESPESA, T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.INFORMAR_QTDE_AUX_MOV_ESTOQUE,
       T.OBRIGATORIO_TITULO_PAGAR, T.REALIZAR_APONTAMENTO_RET_REM, T.OBRIGATORIO_ORDEM_COMPRA,
       DECODE(MDE.FORMATO_SERIE, NULL, MDE.SERIE_PADRAO,
              LTRIM(TO_CHAR(TO_NUMBER(MDE.SERIE_PADRAO), MDE.FORMATO_SERIE))) SERIE_PADRAO,
       T.NFE_PRODUTOR_RURAL, T.NFE_ESTORNO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA T, VORTA_FIS.MODELO_DOCUMENTO_EFD MDE
 WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND MDE.ID_MODELO_DOCUMENTO_EFD (+) = T.ID_MODELO_DOCUMENTO_EFD
)sql";

// MAX without a GROUP BY gives one row even when nothing matches, and NVL turns its null into 0.
// The caller can read ATIVO without testing for an empty result.
constexpr const char* kSqlWorkflow = R"sql(
SELECT NVL(MAX(ATIVO), 0) ATIVO FROM VORTA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1
)sql";

// Colour and state change together, so a locked box also looks locked.
void HabilitaCampoCategoria(TWinControl* e, bool ativo) {
  e->SetEnabled(ativo);
  e->Color = ativo ? clWindow : clMenu;
}

}  // namespace

// Unlike the header's other searches, this one puts the note into edit before the dialog opens,
// because the requester is cleared first.
void TF_Nota_Entrada_Detalhe::b_categoriaClick(TObject*) {
  TQuery* n = Nota();
  if (n->State() != dsEdit && n->State() != dsInsert) n->Edit();
  n->FieldByName("CODIGO_FUNCIONARIO")->Clear();
  n->FieldByName("NOME")->Clear();
  // A category box that cannot take the focus ends the search here, before the dialog.
  if (!DBEdit28->CanFocus()) return;
  DBEdit28->SetFocus();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaCategoriaEntrada);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant categoria = F_PesquisaGlobal->Open();
  if (categoria.IsNull()) return;
  n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(categoria);
  DBEdit28Exit(DBEdit28);
}

// Gives the note the default series of its document model and, if asked, the default species. A
// model without a row, or with a null default, leaves what the note already has.
void TF_Nota_Entrada_Detalhe::AplicaSerieDoModelo(bool comEspecie) {
  TQuery* n = Nota();
  Q_EspecieSerie->Close();
  Q_EspecieSerie->ParamByName("CODIGO").SetValue(
      n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value());
  Q_EspecieSerie->Open();
  if (Q_EspecieSerie->IsEmpty()) return;
  const Variant serie = Q_EspecieSerie->FieldByName("SERIE_PADRAO")->Value();
  if (!serie.IsNull()) n->FieldByName("SERIE")->SetValue(serie);
  const Variant especie = Q_EspecieSerie->FieldByName("ESPECIE_PADRAO")->Value();
  if (comEspecie && !especie.IsNull()) n->FieldByName("ESPECIE")->SetValue(especie);
  // The plain default was written above; a model with a format replaces it with the formatted
  // text. Without a default there is nothing to format.
  if (!Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull() && !serie.IsNull())
    n->FieldByName("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE_FORMATADA")->Value());
}

// Defaults are for a new note: a stored note keeps the species and series
// its issuer printed, however its category or model is set up today.
void TF_Nota_Entrada_Detalhe::AplicaEspecieSerieProdutor() {
  TQuery* n = Nota();
  // The flag comes from the category and is set in DBEdit28Exit before the first call. The method
  // is called again after other defaults because those write the same two fields, and for a rural
  // producer's note these values have to be the last.
  if (vNFE_Produtor_Rural != 1 || n->State() != dsInsert) return;
  // The query is shared with the category's exit, so it is closed and reopened for the note's
  // present company before it is read.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  if (Q_Parametros->IsEmpty()) return;
  n->FieldByName("ESPECIE")->SetValue(
      Q_Parametros->FieldByName("ESPECIE_NFE_ENT_PRODUTOR_RURAL")->Value());
  n->FieldByName("SERIE")->SetValue(
      Q_Parametros->FieldByName("SERIE_NFE_ENT_PRODUTOR_RURAL")->Value());
}

// Applies a category to the screen and the note. It loads the flags, names the category, fills the
// defaults of a new note, chooses supplier or customer, settles the numbering and finally
// refreshes the tabs. On a stored note it still sets flags, locks and visibility, but leaves
// model, species, series and number alone.
void TF_Nota_Entrada_Detalhe::DBEdit28Exit(TObject* Sender) {
  TQuery* n = Nota();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  {
    // Comes before the test of the note's state, so these three flags are also loaded while a note
    // is only being viewed. A category without a row leaves them as they were.
    auto b = AbreQuery(kSqlCategoriaEntradaBoletim, {{"CODIGO_CATEGORIA", categoria}});
    if (!b->IsEmpty()) {
      v_atualiza_boletim = Valor(b.get(), "IMPRIME_NOTA_DEVOLUCAO") == 0;
      NFE_transferenciaICMS = Valor(b.get(), "NOTA_TRANSFERENCIA_ICMS");
      NFeEstorno = Valor(b.get(), "NFE_ESTORNO");
    }
  }
  const bool inserindo = n->State() == dsInsert;
  // From here on the record is written, which needs insert or edit.
  if (!inserindo && n->State() != dsEdit) return;
  // Hidden first and shown again further down if the category asks for it, so it stays hidden when
  // the category has no row.
  tsDocumentosRelacionados->TabVisible = false;

  // The query of permitted categories is asked only for a new note or a changed category. A stored
  // note whose category is no longer permitted thus keeps its name on the screen when the box is
  // merely left.
  if (inserindo || categoria.AsString() !=
                       n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->OldValue().AsString()) {
    auto p =
        AbreQuery(kSqlCategoriaEntradaPermitida, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    // A category that is not permitted loses its name and its complement flag; no refusal is
    // raised at this point.
    if (p->IsEmpty()) {
      n->FieldByName("NOME_CATEGORIA")->Clear();
      n->FieldByName("CATEGORIA_NOTA_COMPLEMENTO")->Clear();
    } else {
      n->FieldByName("NOME_CATEGORIA")->SetValue(p->FieldByName("DESCRICAO")->Value());
      n->FieldByName("CATEGORIA_NOTA_COMPLEMENTO")
          ->SetValue(p->FieldByName("NOTA_COMPLEMENTO")->Value());
    }
  }

  auto c = AbreQuery(kSqlCategoriaModelo, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // The list form may be absent, hence the test of the pointer before its setting is read. Under
  // any calculation other than METODO_M the auxiliary quantity is 0, whatever the category says.
  const bool metodoM = F_Nota_Entrada && F_Nota_Entrada->vCalculoFaturamento == "METODO_M";
  vInformarQtdeAuxMovEstoque =
      metodoM && !c->IsEmpty() ? static_cast<int>(Valor(c.get(), "INFORMAR_QTDE_AUX_MOV_ESTOQUE"))
                               : 0;
  if (!c->IsEmpty()) {
    // Only the value 1 means yes.
    auto um = [&c](const char* campo) { return Valor(c.get(), campo) == 1; };
    tsDocumentosRelacionados->TabVisible = um("RELACIONAR_DOCUMENTOS");
    TabInvoice->TabVisible = um("UTILIZA_INVOICE");
    // Has to be set before AplicaEspecieSerieProdutor is called below, which does nothing unless
    // it is 1.
    vNFE_Produtor_Rural = static_cast<int>(Valor(c.get(), "NFE_PRODUTOR_RURAL"));
    utiliza_registroc100 = static_cast<int>(Valor(c.get(), "EFD_REGISTROC100"));
    vObrigatorioTituloPagar = static_cast<int>(Valor(c.get(), "OBRIGATORIO_TITULO_PAGAR"));
    vRealizaApontamentoRetornoNotaRemessa =
        static_cast<int>(Valor(c.get(), "REALIZAR_APONTAMENTO_RET_REM"));
    utilizaQuantidadeCaixa = static_cast<int>(Valor(c.get(), "UTILIZA_QUANTIDADE_CAIXA"));
    FsolicitarBoletimOcorrencia = Valor(c.get(), "SOLICITAR_BOLETIM_OCORRENCIA");
    valida_comissao = um("VALIDA_COMISSAO");
    valida_comissao_compra = um("VALIDA_COMISSAO_COMPRA");
    valida_fechamento_frete_compra = um("VALIDA_FECHAMENTO_FRETE_COMPRA");

    // Copied once, when the note is new, so a later change to the category does not alter notes
    // already stored. IMPRIME_NOTA below, in contrast, is refreshed on edit too.
    if (inserindo) {
      n->FieldByName("EH_FRETE")->SetValue(c->FieldByName("FRETE")->Value());
      n->FieldByName("CREDITO_CIAP")->SetValue(c->FieldByName("CREDITO_CIAP")->Value());
      n->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")
          ->SetValue(c->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value());
    }
    n->FieldByName("IMPRIME_NOTA")->SetValue(c->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->Value());
    if (inserindo) {
      n->FieldByName("CODIGO_MODELO_DOCUMENTO")
          ->SetValue(c->FieldByName("CODIGO_MODELO_DOCUMENTO_EFD")->Value());
      n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")
          ->SetValue(c->FieldByName("DESC_MODELO_DOCUMENTO_EFD")->Value());
      n->FieldByName("ID_MODELO_DOCUMENTO_EFD")
          ->SetValue(c->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
      // The query has already formatted this series: a default of 1 with the format 000 arrives as
      // 001. LTRIM is there because Oracle's TO_CHAR leaves a blank in front for the sign.
      n->FieldByName("SERIE")->SetValue(c->FieldByName("SERIE_PADRAO")->Value());
      v_codigo_modelo_documento_old = c->FieldByName("CODIGO_MODELO_DOCUMENTO_EFD")->AsString();
    }
    ExibeChaveAcesso();
    // Set before AplicaAreasDaCategoria runs, which reads it to decide whether titles may be
    // entered.
    v_credito_icms_ativo_permanente =
        static_cast<int>(Valor(c.get(), "CREDITO_ICMS_ATIVO_PERMANENTE"));
    // Follows the model's series so that a rural producer's own series replaces it.
    AplicaEspecieSerieProdutor();

    // The credit of a fixed asset's ICMS is entered by itself: the note's
    // values stay 0.
    const bool ativoPermanente = v_credito_icms_ativo_permanente == 1;
    if (ativoPermanente)
      for (const char* campo :
           {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
        n->FieldByName(campo)->SetValue(0);
    // The other branch matters as well: the boxes are unlocked again when the next category is not
    // of this kind.
    for (TDBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEditServico, DBEdit10})
      HabilitaCampoCategoria(e, !ativoPermanente);
    Estoque = c->FieldByName("ESTOQUE")->AsString();
    // Reads the model code from the note, so it must come after the defaults of a new note have
    // been written.
    AplicaAreasDaCategoria(*c);

    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 0;
    // At most one of the three is set, in this order of precedence: with both the bulletin and the
    // expense contract marked, only the bulletin counts.
    if (um("SOLICITAR_BOLETIM_OCORRENCIA"))
      solicita_boletim_ocorrencia = 1;
    else if (um("EXIGE_ORDEM_ABASTECIMENTO"))
      exige_ordem_abastecimento = 1;
    else if (um("CONTRATO_DESPESA"))
      contrato_despesa = 1;
    // Taken back after the choice above and not before it. A category with bulletin, supply order
    // and animal purchase order all marked ends with the three flags at 0, since the supply order
    // was already passed over.
    if (um("EXIGE_ORDEM_COMPRA_ANIMAIS")) solicita_boletim_ocorrencia = 0;
    ExibeContratoDespesas();

    // A return is issued by a customer. Rebinding the box is what tells the header's searches
    // which party to look for, and the other party's code is cleared so that the note does not
    // keep two issuers.
    if (um("DEVOLUCAO")) {
      Label1->Caption = "Cliente";
      DBEdit1->SetDataField("CODIGO_CLIENTE");
      DBEdtCNPJPessoa->SetDataField("CGC_CLIENTE");
      DBEditRazaoFornecedor->SetDataField("RAZAO_SOCIAL_CLIENTE");
      n->FieldByName("CODIGO_FORNECEDOR")->Clear();
      if (inserindo && um("IMPRIME_NOTA_DEVOLUCAO")) {
        Q_Parametros->Close();
        Q_Parametros->ParamByName("CODIGO_EMPRESA")
            .SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
        Q_Parametros->Open();
        // Without its own numbering control the company takes the model's defaults, except on a
        // note whose SITUACAO is F. With it, species and series come from the company's
        // parameters.
        if (Valor(Q_Parametros, "CONTROLA_NUMERACAO_NOTA") != 1) {
          if (n->FieldByName("SITUACAO")->AsString() != "F") {
            AplicaSerieDoModelo(true);
            AplicaEspecieSerieProdutor();
          }
        } else {
          // Series and species are written before the number is looked up, because the number
          // query takes both from the note.
          n->FieldByName("SERIE")->SetValue(
              Q_Parametros->FieldByName("SERIE_MATERIA_PRIMA")->Value());
          n->FieldByName("ESPECIE")->SetValue(
              Q_Parametros->FieldByName("ESPECIE_MATERIA_PRIMA")->Value());
          // A number already present is kept. The value found here lasts only where utiliza_nfe is
          // not 1; otherwise the numbering block further down empties it again.
          if (n->FieldByName("NOTA_ENTRADA")->IsNull())
            n->FieldByName("NOTA_ENTRADA")
                ->SetValue(AbreQuery(kSqlProximoNumeroNotaPropria,
                                     {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                                      {"ESPECIE", n->FieldByName("ESPECIE")->Value()},
                                      {"SERIE", n->FieldByName("SERIE")->Value()}})
                               ->FieldByName("NOTA_SAIDA")
                               ->Value());
        }
      }
    } else {
      // The same rebinding in reverse. It is needed because the screen may still be set up for the
      // return shown before.
      Label1->Caption = "Fornecedor";
      DBEdit1->SetDataField("CODIGO_FORNECEDOR");
      DBEdtCNPJPessoa->SetDataField("CGC_FORNECEDOR");
      DBEditRazaoFornecedor->SetDataField("RAZAO_SOCIAL_FORNECEDOR");
      n->FieldByName("CODIGO_CLIENTE")->Clear();
    }
    // The origin note is a complement's alone.
    const bool complemento = um("NOTA_COMPLEMENTO");
    // Found by the names given in CriaCabecalho; a name that is not found is skipped without a
    // message.
    for (const char* nome :
         {"dbNFOrigem", "lbldbNFOrigem", "b_NF_Origem", "dbSerieOrigem", "lbldbSerieOrigem"})
      if (auto* controle = dynamic_cast<TControl*>(FindComponent(nome)))
        controle->SetVisible(complemento);
    // The hidden boxes must not leave an origin in the record, so both fields are emptied, on a
    // stored note as well.
    if (!complemento) {
      n->FieldByName("NOTA_COMPLEMENTO")->Clear();
      n->FieldByName("SERIE_COMPLEMENTO")->Clear();
    }

    // The numbering of the notes the company issues itself.
    const bool propria =
        F_Nota_Entrada && F_Nota_Entrada->utiliza_nfe == 1 && um("IMPRIME_NOTA_DEVOLUCAO");
    // Holds when the list form has utiliza_nfe at 1 and the category prints its note.
    if (propria) {
      Q_Parametros->Close();
      Q_Parametros->ParamByName("CODIGO_EMPRESA")
          .SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
      Q_Parametros->Open();
      if (inserindo) {
        const bool devolucao = um("DEVOLUCAO");
        // A rural producer's note is left out because the call below gives it species and series
        // of its own. For the others a return takes the outgoing return pair and the rest the raw
        // material pair.
        if (!Q_Parametros->IsEmpty() && vNFE_Produtor_Rural != 1) {
          n->FieldByName("ESPECIE")->SetValue(
              Q_Parametros
                  ->FieldByName(devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA")
                  ->Value());
          n->FieldByName("SERIE")->SetValue(
              Q_Parametros->FieldByName(devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA")
                  ->Value());
        }
        AplicaEspecieSerieProdutor();
        // The number is drawn once, when the note is saved: drawing it here
        // too would spend a number of the company's series on every note
        // opened, and leave a gap the tax authority must be told of.
        n->FieldByName("NOTA_ENTRADA")->Clear();
        n->FieldByName("ORIGEM")->SetAsString("D");
      }
    } else {
      if (inserindo) {
        // ORIGEM is M for a note numbered by someone else and D for one the company numbers
        // itself. It is set on insert and not changed later.
        n->FieldByName("ORIGEM")->SetAsString("M");
        AplicaSerieDoModelo(true);
        AplicaEspecieSerieProdutor();
      }
    }
    // On the company's own notes these boxes are not typed in, so they are locked; for any other
    // category they are opened again.
    for (TDBEdit* e : {DBEditEspecie, DBEdit3, DBEdit4, DBEdit25, DBEdit30})
      HabilitaCampoCategoria(e, !propria);
    v_nf_importacao_cat108 = um("IMPORTACAO") && um("PORTARIA_CAT108_2013");
    // A null in the category is not read as 0: the value held before stays in force.
    if (!c->FieldByName("OBRIGATORIO_ORDEM_COMPRA")->IsNull())
      obriga_ordem_compra = static_cast<int>(Valor(c.get(), "OBRIGATORIO_ORDEM_COMPRA"));
  }
  if (c->IsEmpty()) {
    // The screen is reused note after note: no category, no locks the last
    // note's category left.
    TabInvoice->TabVisible = false;
    for (TDBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEditServico, DBEdit10, DBEditEspecie, DBEdit3,
                       DBEdit4, DBEdit25, DBEdit30})
      HabilitaCampoCategoria(e, true);
  }
  // Read for each category exit in insert or edit, outside the test for a category row, so it is
  // up to date without one too.
  utiliza_workflow =
      static_cast<int>(ValorOuZero(AbreQuery(kSqlWorkflow, {})->FieldByName("ATIVO")->Value()));
  // Runs after all the other defaults, so on a new note with model 55 the species is NFe even
  // where the parameters or the model gave another.
  if (inserindo && Trim(n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString()) == "55")
    n->FieldByName("ESPECIE")->SetAsString("NFe");
  // The focus moves on only when the box itself is the sender, which the category search also
  // passes. A call with another sender applies the category without moving it. The first box able
  // to take the focus gets it; on the company's own notes all three were locked above.
  if (Sender == DBEdit28)
    for (TWinControl* e : {static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit25),
                           static_cast<TWinControl*>(DBEdit30)})
      if (e->CanFocus()) {
        e->SetFocus();
        break;
      }
  ConfiguraModalidadeFrete();
  // Remembered only once the category has been applied; an exit that returns or raises earlier
  // keeps the former one.
  v_sequencial_categoria_entrada_old = categoria;
  configuraAbaEnergia();
  exibePageControlInferior();
  ExibeAreasCategoria();
}

// Shows and hides the parts of the screen that depend on the category. It expects a query standing
// on a row, so the caller tests for an empty one first. Both outcomes are set throughout, since
// the screen still carries the last note's layout.
void TF_Nota_Entrada_Detalhe::AplicaAreasDaCategoria(TQuery& c) {
  TQuery* n = Nota();
  auto um = [&c](const char* campo) { return Valor(&c, campo) == 1; };
  // A fixed asset's ICMS credit takes no titles from this screen.
  const bool titulos = !um("CREDITO_ICMS_ATIVO_PERMANENTE") && v_credito_icms_ativo_permanente == 0;
  // Buttons and menu items offer the same three actions, so they have to be switched together.
  for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
    b->SetEnabled(titulos);
  for (TMenuItem* m : {AdicionaVencimento1, ModificaVencimento1, ExcluiVencimento1})
    m->Enabled = titulos;
  // The grid itself stays enabled, so existing titles can still be looked through when they cannot
  // be changed.
  DBGrid2->SetEnabled(true);
  PnRecepcao->SetVisible(um("SOLICITA_NUMERO_RECEPCAO"));
  // A freight note spreads over the goods notes whose freight it carries,
  // to the state it is destined to.
  const bool frete = um("FRETE");
  TabSheetFrete->TabVisible = frete;
  lbUFDestino->SetVisible(frete);
  DBLookupUFDestino->SetVisible(frete);
  if (frete) {
    // Closed and reopened to load the list of states afresh for the destination box.
    Q_UF->Close();
    Q_UF->Open();
  } else {
    Q_UF->Close();
    // A note that is not freight must not keep a destination picked under an earlier category.
    n->FieldByName("UF_DESTINO")->Clear();
  }
  const bool livro = um("LIVRO_FISCAL"), contaDebito = um("CONTA_DEBITO");
  // INCLUIR_ESC_PIS_COFINS does not open the tab by itself; it only adds the first group once the
  // tab is there. With CONTA_DEBITO alone at 1 the tab shows just the second group.
  TabSheetImpostos->TabVisible = livro || contaDebito;
  if (TabSheetImpostos->TabVisible) {
    GroupBox1->SetVisible(livro || um("INCLUIR_ESC_PIS_COFINS"));
    if (auto* outros = dynamic_cast<TControl*>(FindComponent("GroupBox2")))
      outros->SetVisible(contaDebito);
  }
  TabSheetEquipamento->TabVisible = um("INFORMAR_EQUIPAMENTO_ITEM");
  // The transport tab belongs to a transport document, and to the
  // categories that book a freight register, an import or a reversal
  // whatever their model.
  const std::string modelo = Trim(n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString());
  // Any one condition is enough. The model is compared as trimmed text, so a code padded with
  // blanks still matches.
  tbsTransporte->TabVisible = um("REGISTRO_88_GRF") || um("IMPORTACAO") || um("NFE_ESTORNO") ||
                              modelo == "57" || modelo == "63" || modelo == "67";
  // What the reception grid compares: pieces and kilos, or quantities
  // alone for a material reception.
  const bool material = um("POSSUI_RECEPCAO_MATERIAL");
  grdRecepcaoFisica->SetVisible(um("POSSUI_RECEPCAO_FISICA") ||
                                um("SOLICITAR_BOLETIM_OCORRENCIA") || material);
  // The columns need setting only while the grid is on view; they are set again whenever a
  // category shows it.
  if (grdRecepcaoFisica->Visible()) {
    for (const char* coluna : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO",
                               "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
      if (TcxGridDBColumn* col = cxGridDBRecepcaoFisica->GetColumnByFieldName(coluna))
        col->Visible = !material;
    // The weight columns are reused for a material reception: the QTDE ones are hidden and
    // PESO_NOTA, for instance, appears under the caption Quantidade. Otherwise both sets show,
    // with Kg over the weights. Columns missing from the grid are skipped.
    for (const char* coluna : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO",
                               "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
      if (TcxGridDBColumn* col = cxGridDBRecepcaoFisica->GetColumnByFieldName(coluna))
        col->Caption = material ? "Quantidade" : "Kg";
  }
}

}  // namespace vorta
