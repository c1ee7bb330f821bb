// Closing and releasing a settlement, and the e-document console that
// closes every open settlement of the order first. Each change of state is
// announced to the webhook service as the last step of its transaction,
// after the update: a refusal there takes the change back, and an update
// that fails tells the service nothing. A release asks the purchasing login
// and the releasing user's right before anything, the outside ERP
// included, is told.
#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/settlement/IntegracaoProtheus.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlEncerra = R"sql(
 update vorta_pec.acerto     set encerrado = 1   where id_acerto = :id_acerto     and encerrado = 0 
)sql";

const char* const kSqlLibera = R"sql(
begin  update /*PRG# 3321*/ vorta_pec.acerto     set encerrado = 0   where id_acerto = :id_acerto;     update /*PRG# 3321*/ vorta_mat.nota_entrada     set uso_interno = null   where sequencial_nota_entrada = :sequencial_nota_entrada ; end; 
)sql";

const char* const kSqlTemLote = R"sql(
SELECT /*PRG# 3321*/ COUNT(*) QUANTIDADE FROM VORTA_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlNotasFiscaisAcerto = R"sql(
SELECT /*PRG# 3321*/ N.ID_NOTA_FISCAL
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
 WHERE AN.ID_ACERTO = :ID_ACERTO AND N.ID_NOTA_FISCAL IS NOT NULL
)sql";

void AvisoEncerramento(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

}  // namespace

void TF_FaturamentoDetalhe::TransacaoEncerramento(const std::function<void()>& Escrita) {
  Q_Transacao->Close();
  Q_Transacao->Open();
  try {
    // A refused post of the settlement takes its close back, not the log of
    // the exchange: that is written once the transaction has ended.
    NaTransacaoComLogWebhook(*Q_Transacao->Database(), Escrita);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    throw Exception(e.what());
  }
}

void TF_FaturamentoDetalhe::Encerra(double IdAcerto, double NotaEntrada) {
  // The post goes out on this session while the transaction holds the
  // database: the connector's request time-out bounds how long the plant's
  // other writers wait on it.
  TransacaoEncerramento([&] {
    ExecutaSQL(kSqlEncerra, {{"id_acerto", Variant(IdAcerto)}});
    NotificaAcertoPecuarista(FormatFloat("0", IdAcerto), "I");
  });
  CalculaTFSA(ValorOuZero(Empresa()), NotaEntrada);
  id_acerto = IdAcerto;
  AtivaQueryAcerto();
}

void TF_FaturamentoDetalhe::B_EncerrarClick(TObject*) {
  if (Q_Acerto->IsEmpty()) return;
  if (NumeroCampo(Q_Acerto, "ENCERRADO") != 1)
    Encerra(NumeroCampo(Q_Acerto, "ID_ACERTO"), NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA"));
  else
    Libera();
  AtualizaBotaoEncerrar();
}

void TF_FaturamentoDetalhe::Libera() {
  const double acerto = NumeroCampo(Q_Acerto, "ID_ACERTO");
  if (DataAbateApurada(acerto)) {
    MessageDlg(
        "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!",
        mtWarning, {mbOK});
    throw EAbort();
  }
  if (VerificarNotasAutorizadas(true, acerto)) throw EAbort();
  std::string liberadoPor;
  {
    auto* login = make<TF_LoginOrdemCompra>(&Application(), "F_LoginOrdemCompra");
    ScopeExit libera([login] { login->Free(); });
    login->ShowModal();
    if (!login->conectou) return;
    if (!DireitoFuncionario(login->current_user, "LIBERAR_ACERTO")) {
      MessageDlg("Usuário sem permissão para esta operação!", mtWarning, {mbOK});
      return;
    }
    liberadoPor = login->current_user;
  }
  if (MessageDlg("Deseja liberar o Acerto selecionado? ", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The outside ERP is told only once the release is decided: a refusal
  // there stops it before anything is written here.
  if (IntegracaoProtheusAtiva() &&
      !ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA,
                              FormatFloat("0", acerto), 2))
    return;
  TransacaoEncerramento([&] {
    ExecutaSQL(kSqlLibera, {{"id_acerto", Variant(acerto)},
                            {"sequencial_nota_entrada",
                             Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()}});
    // The audit tells of the release with it: a No above, or a failure
    // here, leaves no line saying it was released.
    GravaLogAuditoria("Liberação do acerto " + FormatFloat("0", acerto) + " por " + liberadoPor,
                      "LIBERAR", "TF_FaturamentoDetalhe");
    // Last, as when closing: refused, nothing is released.
    NotificaAcertoPecuarista(FormatFloat("0", acerto), "D");
  });
  MessageDlg("Acerto Liberado! ", mtInformation, {mbOK});
  id_acerto = acerto;
  AtivaQueryAcerto();
}

void TF_FaturamentoDetalhe::SpeedButton15Click(TObject*) {
  bool recusado = false;
  for (Q_Acerto->First(); !Q_Acerto->Eof() && !recusado; Q_Acerto->Next()) {
    if (NumeroCampo(Q_Acerto, "ENCERRADO") != 0) continue;
    const double acerto = NumeroCampo(Q_Acerto, "ID_ACERTO");
    {
      auto q = AbreQuery(kSqlTemLote, {{"ID_ACERTO", Variant(acerto)}});
      if (NumeroCampo(q.get(), "QUANTIDADE") == 0) {
        AvisoEncerramento(
            "Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!");
        throw EAbort();
      }
    }
    Q_Devolucoes->Close();
    Q_Devolucoes->ParamByName("ID_ACERTO").SetValue(Variant(acerto));
    Q_Devolucoes->Open();
    if (!Q_Devolucoes->IsEmpty()) {
      AbreExibeNF();
      if (Q_ExibeNF->IsEmpty()) {
        GeraDevolucao();
        AbreExibeNF();
      }
      for (Q_ExibeNF->First(); !Q_ExibeNF->Eof(); Q_ExibeNF->Next()) {
        const std::string s = Q_ExibeNF->FieldByName("SITUACAO")->AsString();
        const std::string tipo = Q_ExibeNF->FieldByName("ENTRADASAIDA")->AsString();
        if (s == "C") {
          AvisoEncerramento("A NF de Devolução (" + tipo +
                            ") está cancelada, portanto o Acerto não pode ser encerrado");
          throw EAbort();
        }
        // The list reads a denied note as 'G', whether its electronic note
        // says so or the note itself was denied ('R').
        if (s == "G") {
          AvisoEncerramento("A NF de Devolução (" + tipo +
                            ") está denegada, portanto o Acerto não pode ser encerrado");
          throw EAbort();
        }
      }
    }
    validaDocumentos();
    LimpaClausulaIn(2);
    {
      auto q = AbreQuery(kSqlNotasFiscaisAcerto, {{"ID_ACERTO", Variant(acerto)}});
      for (q->First(); !q->Eof(); q->Next())
        InsereClausulaIn(2, q->FieldByName("ID_NOTA_FISCAL")->AsVariant());
    }
    if (IntegracaoProtheusAtiva() &&
        !ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA,
                                FormatFloat("0", acerto), 0)) {
      recusado = true;
      break;
    }
    const double nota = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
    const int posicao = Q_Acerto->RecNo();
    Encerra(acerto, nota);
    Q_Acerto->SetRecNo(posicao);
  }
  if (!recusado) {
    auto* console = make<TF_eDoc>(&Application(), "F_eDoc");
    F_eDoc = console;
    ScopeExit libera([console] {
      console->Free();
      if (F_eDoc == console) F_eDoc = nullptr;
    });
    console->gerenciarOrdemCompra(static_cast<int>(ValorOuZero(OrdemCompra())));
    AtivaQueryAcerto();
    AbreExibeNF();
  }
  AtualizaBotaoEncerrar();
}

}  // namespace vorta
