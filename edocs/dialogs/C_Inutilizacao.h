#pragma once
// Number voiding: a range of numbers skipped in a series of electronic
// documents is voided at the tax authority through the document manager
// before the series may go on. Two dialogs share this design: the NF-e one
// (TF_Inutilizacao_eDoc, also for NFS-e) and the CT-e one
// (TF_Inutilizacao_CTe); what differs is a virtual here.
//
// The entry panel holds one range, a row of the entry dataset that is only
// ever inserted; below it the grid of the ranges already voided. A row
// reaches the database only after the manager answered the range voided,
// always with its protocol: nothing is written for a refused or failed
// request, and the typed range stays on screen for correction.
#include <string>

#include "edocs/console/ManagerEdoc.h"
#include "frame/C_DetailGrid5.h"

namespace vorta {

class TcxGrid;
class TcxGridDBTableView;
class TDBEdit;

// One range as it is sent.
struct TPedidoInutilizacao {
  std::string ano, cnpj, grupo, serie, inicial, final, motivo;
};

class TInutilizacao : public TF_DetailGrid5 {
 public:
  TQuery* Q_Inutilizacao{};  // the range being typed (MainTable)
  TUpdateSQL* UPD_Inutilizacao{};
  TDataSource* DS_Inutilizacao{};
  TQuery* Q_Inutilizadas{};  // the ranges voided, newest first
  TDataSource* DS_Inutilizadas{};
  TPanel* pnlDados{};
  TDBEdit *edtSerie{}, *edtNumeroInicial{}, *edtNumeroFinal{}, *edtMotivo{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  std::string ServerURL;

  // Checks the range and sends it.
  void inutiliza();
  // Raises the manager's refusal; an answer is a success only when it
  // names none and carries the authority's code 102.
  void validaException(const std::string& retorno);
  // The voided range's protocol and text: the row is written with them.
  void validaRetornoInutilizacao(const std::string& retorno);
  void setarProtocolo(const std::string& numero_protocolo) { protocolo_ = numero_protocolo; }
  void setarRetorno(const std::string& retorno_edoc) { retorno_ = retorno_edoc; }
  const std::string& Protocolo() const { return protocolo_; }
  const std::string& Retorno() const { return retorno_; }

  void B_GravaClick(TObject* Sender) override;

 protected:
  TInutilizacao(TComponent* owner, const char* sqlEntrada, const char* sqlInsercao);

  // The dialog's own part of the checks (its emitter).
  virtual void validaCampos() {}
  // The company the row is voided for.
  virtual Variant empresaInutilizacao() = 0;
  // The manager's parameters for the company and the CNPJ the range is
  // voided under: EDOC_* columns, ANO and CNPJ. Empty when not configured.
  virtual Owned<TQuery> parametrosManager(const Variant& empresa) = 0;
  // What the dialog does when the company has no parameters.
  virtual void semParametros(const Variant& empresa) = 0;
  virtual std::string caminho() const = 0;
  virtual TCamposManager campos(const TPedidoInutilizacao& pedido) const = 0;
  // The answer's second part ends at this character.
  virtual char fimSegundaParte() const = 0;
  // Reloads the grid of voided ranges.
  virtual void atualizaLista() = 0;
  // After a success: ready for the next range.
  virtual void preparaProxima() = 0;

 private:
  void enviaInutilizacao(const std::string& inicial, const std::string& final,
                         const std::string& serie, const std::string& motivo,
                         const Variant& empresa);
  std::string protocolo_, retorno_;
};

}  // namespace vorta
