#pragma once
// The operations of one kind of document on the e-Doc console. The console's
// buttons reach the kind of the visible page through its dispatchers; each
// kind (NF-e, CT-e, MDF-e, NFS-e) brings one object with its own checks,
// requests and log lines. A kind whose unit this version does not carry
// answers every operation with the frame's "not available" stop, so the
// console stays usable for the others.
#include <string>

namespace vorta {

struct TRetornoManager;

enum class TTipoDocumentoEdoc { NFe, CTe, MDFe, NFSe };

class TOperacoesEdoc {
 public:
  virtual ~TOperacoesEdoc() = default;

  virtual void Enviar() = 0;
  virtual void Resolver() = 0;
  // The service status, as "Atualiza" reads it.
  virtual void Status() = 0;
  // Changes the manager's mode to the one chosen in the mode box.
  virtual void AlterarModo() = 0;
  virtual void Consultar(const std::string& chave, TRetornoManager& retorno, double id) = 0;
  virtual void Cancelar() = 0;
  virtual void ReenviarEmail() = 0;
  virtual void ExportarXml() = 0;
  virtual void Inutilizar() = 0;
  virtual void Imprimir() = 0;
  virtual void Preview() = 0;
};

// A kind not carried yet: every operation stops with "not available".
class TOperacoesIndisponiveis : public TOperacoesEdoc {
 public:
  explicit TOperacoesIndisponiveis(std::string tela) : tela_(std::move(tela)) {}
  void Enviar() override;
  void Resolver() override;
  void Status() override;
  void AlterarModo() override;
  void Consultar(const std::string& chave, TRetornoManager& retorno, double id) override;
  void Cancelar() override;
  void ReenviarEmail() override;
  void ExportarXml() override;
  void Inutilizar() override;
  void Imprimir() override;
  void Preview() override;

 private:
  std::string tela_;
};

}  // namespace vorta
