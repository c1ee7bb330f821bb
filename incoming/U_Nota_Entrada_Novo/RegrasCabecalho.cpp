// The header rules of the note record, as this list runs them: the shared
// rules (RegrasCabecalhoNotaEntrada.h) with the detail screen's state and
// the list's. Whoever posts the record (the detail screen's save, the XML
// imports) goes through here.
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

bool TF_Nota_Entrada_Novo::ExigeChaveAcesso() {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (!d || !d->DBEdit_ChaveAcessoNFe->Enabled()) return false;
  return ValorOuZero(BuscaValorCampo(
             "VORTA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD",
             Q_Nota_Entrada->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value())) == 1;
}

TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& nota) {
  return BuscaNFOrigemNota(Q_BuscaNFOrigem, nota);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet& DataSet) { RegrasAoGravar(DataSet); }

void TF_Nota_Entrada_Novo::RegrasAoGravar(TDataSet& n) {
  RecusaAlteracaoNotaTravada(n);
  RecusaRateioManualTrocado(n);
  TContextoCabecalhoNota c;
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (d) {
    c.exibindo = d->Visible();
    c.fechada = d->b_conferir_nota->Caption == "&Reabrir Nota";
    c.erroChaveSefaz = d->ErroChaveAcessoSefaz;
    c.nfeProdutorRural = d->vNFE_Produtor_Rural;
    c.edtEmitente = d->DBEdit1;
    c.campoEmitente = d->DBEdit1->DataField();
    c.rotuloEmitente = d->Label1->Caption;
    c.edtModelo = d->DBEdtModeloDocumento;
    c.edtChave = d->DBEdit_ChaveAcessoNFe;
    c.edtSerie = d->DBEdit3;
    c.mostraAbaModelo = [d] { d->PageControl1->SetActivePage(d->TabSheetItens); };
    c.validarEmissaoCompra = d->validar_emissao_compra();
    c.planoContasUnificado = d->plano_contas_unificado;
    c.verificaContaContabil = [d](const Variant& empenho) { d->verifica_conta_contabil(empenho); };
    c.situacaoNfe = [d](double sequencial) { return d->retornaSituacaoNfe(sequencial); };
    c.semOrdensAnimais = (!d->qryOrdCompAnimais->Active() || d->qryOrdCompAnimais->IsEmpty()) &&
                         d->valida_ordem_compra_animais;
    c.contratoDespesa = d->contrato_despesa;
    c.numeroNFe = d->Q_NumeroNFe;
    if (regrasDaImportacao_) {
      // What the detail holds belongs to the last note it showed: the new
      // note is open, unconsulted and shown nowhere, and its category and
      // cattle orders are read for it.
      c.exibindo = false;
      c.fechada = false;
      // Assigned, not copied from a literal: GCC 12 misreads that copy as an
      // overlapping one in this unit (-Wrestrict).
      c.erroChaveSefaz.assign(1, 'N');
      c.nfeProdutorRural = 0;
      c.mostraAbaModelo = nullptr;
      c.semOrdensAnimais = d->qryOrdCompAnimais->IsEmpty();
      c.contratoDespesa = static_cast<int>(ValorOuZero(BuscaValorCampo(
          "VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "CONTRATO_DESPESA", "SEQUENCIAL_CATEGORIA_ENTRADA",
          n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())));
    }
  }
  c.exigeEmitente = !NotaGeradaImportacao && !regrasDaImportacao_;
  c.fluxoEntrada = vFluxoEntrada;
  c.empresaSelecionada = EmpresaSelecionada();
  c.exigeChaveAcesso = [this] { return ExigeChaveAcesso(); };
  c.buscaNFOrigem = [this](const TRetornoNFOrigem& nota) { return BuscaNFOrigem(nota); };
  // The imports post with the screen hidden: the clerk is told, the note saved.
  c.chaveOcultaSoAvisa = true;
  c.levantaRecusas = ImportacaoMultiCTe;
  if (gravacoesEmCurso_ > 0) c.duplicadasConfirmadas = &duplicadasConfirmadas_;
  VerificaCabecalhoNotaEntrada(n, c);
}

TF_Nota_Entrada_Novo::TGravacaoNota::TGravacaoNota(TF_Nota_Entrada_Novo* Lista) : lista_(Lista) {
  if (lista_) ++lista_->gravacoesEmCurso_;
}

TF_Nota_Entrada_Novo::TGravacaoNota::~TGravacaoNota() {
  if (lista_ && --lista_->gravacoesEmCurso_ == 0) lista_->duplicadasConfirmadas_.clear();
}

void TF_Nota_Entrada_Novo::RegrasDaNotaImportada(double Empresa, double Nota) {
  // The list hides the categories the clerk may not use; the new note is
  // read whatever its category, so that the rules refuse it rather than
  // skip it. The next opening of the list hides them again.
  TParam* todas = Q_Nota_Entrada->Params.FindParam("todas_categorias");
  if (todas) todas->SetValue(Variant(1));
  // Found again when it ends: reopening the note sets the list's statement
  // anew, and with it the parameters.
  ScopeExit filtro([this] {
    if (TParam* p = Q_Nota_Entrada->Params.FindParam("todas_categorias")) p->SetValue(Variant());
  });
  ReabreNotaNaListaXML(Empresa, Nota);
  TQuery* n = Q_Nota_Entrada;
  if (n->IsEmpty()) return;
  if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo) {
    TQuery* ordens = d->qryOrdCompAnimais;
    ordens->Close();
    ordens->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Variant(Nota));
    ordens->Open();
  }
  regrasDaImportacao_ = true;
  ScopeExit fim([this] { regrasDaImportacao_ = false; });
  n->Edit();
  n->Post();
  n->ApplyUpdates();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet& n) {
  if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo) {
    if (!Trim(n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString()).empty()) {
      d->DBEdit28->SetEnabled(false);
      d->DBEdit28->Color = clMenu;
      d->b_categoria->SetEnabled(false);
    }
    if (!Trim(n.FieldByName("CODIGO_EMPRESA")->AsString()).empty()) {
      d->DBEdit5->SetEnabled(false);
      d->DBEdit5->Color = clMenu;
      d->b_empresa->SetEnabled(false);
    }
  }
  AposGravarNotaEntrada(n);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(TDataSet& n) {
  VerificaExclusaoNotaEntrada(n);
}

}  // namespace vorta
